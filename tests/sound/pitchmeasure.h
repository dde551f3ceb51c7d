// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "yin.h"

// The fundamental of a steady tone, as the note listener finds it; none
// where the tone is not clearly periodic.
inline std::optional<double> fundamentalFrequency(std::span<const float> samples, double sampleRate,
                                                  double lowestHz = 60, double highestHz = 2000) {
    const int minLag = int(sampleRate / highestHz);
    const int maxLag = int(sampleRate / lowestHz) + 1;
    const int window = int(samples.size()) - maxLag - 2;
    if (window < maxLag)
        return std::nullopt;
    const std::optional<Periodicity> found = yinPeriod(samples, minLag, maxLag, window);
    if (!found || found->aperiodicity >= 0.3)
        return std::nullopt;
    return sampleRate / found->period;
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
