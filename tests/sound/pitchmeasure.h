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
    constexpr double Threshold = 0.15;
    for (int lag = std::max(minLag, 2); lag <= maxLag; ++lag) {
        if (cmnd[lag] >= Threshold)
            continue;
        while (lag + 1 <= maxLag && cmnd[lag + 1] < cmnd[lag])
            ++lag;
        const double a = cmnd[lag - 1], b = cmnd[lag], c = cmnd[lag + 1];
        const double denominator = a - 2 * b + c;
        const double shift = denominator > 0 ? 0.5 * (a - c) / denominator : 0;
        return sampleRate / (lag + shift);
    }
    return std::nullopt;
}

// The median pitch of short windows across a recording, so that a click or
// a gap (a sound server that fell behind) spoils no more than its window.
// None when fewer than half the windows hold a steady pitch.
inline std::optional<double> medianFrequency(std::span<const float> samples, double sampleRate) {
    constexpr size_t Window = 4096;
    std::vector<double> found;
    size_t windows = 0;
    for (size_t start = 0; start + Window <= samples.size(); start += Window / 2, ++windows) {
        if (auto f = fundamentalFrequency(samples.subspan(start, Window), sampleRate))
            found.push_back(*f);
    }
    if (found.empty() || found.size() * 2 < windows)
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
