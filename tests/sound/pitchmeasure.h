// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

// The fundamental of a steady tone by the YIN method: the first lag whose
// cumulative-mean-normalised difference dips below a threshold, refined by a
// parabola. Taking the first dip, not the deepest, keeps a low note with a
// weak fundamental from being read an octave up, and its period's multiples
// from reading it an octave down.
inline std::optional<double> fundamentalFrequency(std::span<const float> samples, double sampleRate,
                                                  double lowestHz = 60, double highestHz = 2000) {
    const int minLag = int(sampleRate / highestHz);
    const int maxLag = int(sampleRate / lowestHz) + 1;
    const int window = int(samples.size()) - maxLag - 1;
    if (window < maxLag)
        return std::nullopt;
    std::vector<double> cmnd(maxLag + 2, 1.0);
    double running = 0;
    for (int lag = 1; lag <= maxLag + 1; ++lag) {
        double sum = 0;
        for (int i = 0; i < window; ++i) {
            const double d = samples[i] - samples[i + lag];
            sum += d * d;
        }
        running += sum;
        cmnd[lag] = running > 0 ? sum * lag / running : 1.0;
    }
    // The first dip below the threshold; failing that (reverb, a decaying
    // pluck), the deepest dip when it is still clearly periodic.
    constexpr double Threshold = 0.15;
    constexpr double Aperiodic = 0.3;
    int best = std::max(minLag, 2);
    for (int lag = best; lag <= maxLag; ++lag) {
        if (cmnd[lag] < Threshold) {
            best = lag;
            while (best + 1 <= maxLag && cmnd[best + 1] < cmnd[best])
                ++best;
            break;
        }
        if (cmnd[lag] < cmnd[best])
            best = lag;
    }
    if (cmnd[best] >= Aperiodic)
        return std::nullopt;
    const double a = cmnd[best - 1], b = cmnd[best], c = cmnd[best + 1];
    const double denominator = a - 2 * b + c;
    const double shift = denominator > 0 ? 0.5 * (a - c) / denominator : 0;
    return sampleRate / (best + shift);
}

// The median pitch of short windows across a recording, so that a click or
// a gap (an output that fell behind on a busy machine) spoils no more than
// its window. None when fewer than a quarter of the windows hold a steady pitch.
inline std::optional<double> medianFrequency(std::span<const float> samples, double sampleRate) {
    constexpr size_t Window = 2048;
    std::vector<double> found;
    size_t windows = 0;
    for (size_t start = 0; start + Window <= samples.size(); start += Window / 2, ++windows) {
        if (auto f = fundamentalFrequency(samples.subspan(start, Window), sampleRate))
            found.push_back(*f);
    }
    if (found.empty() || found.size() * 4 < windows)
        return std::nullopt;
    std::nth_element(found.begin(), found.begin() + found.size() / 2, found.end());
    return found[found.size() / 2];
}

inline double equalTemperedHz(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

inline double rootMeanSquare(std::span<const float> samples) {
    double sum = 0;
    for (float s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}
