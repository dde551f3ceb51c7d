// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "yin.h"

#include <algorithm>
#include <vector>

// Fills cmnd[lag] for lags 1 to maxLag + 1 with the squared difference between the newest window
// samples and those lag earlier, times lag over the running sum of every difference so far. minLag
// is raised to 2 so that best - 1 is a real lag. The first lag under 0.15, followed down to its
// trough, is taken; failing that, the least. A parabola through best and its neighbours then
// shifts the period: values 0.3, 0.1 and 0.2 give +0.17. halfPeriod is the least value within two
// lags of best / 2.
std::optional<Periodicity> yinPeriod(std::span<const float> samples, int minLag, int maxLag,
                                     int window) {
    minLag = std::max(minLag, 2);
    if (window <= 0 || maxLag <= minLag || int(samples.size()) < window + maxLag + 2)
        return std::nullopt;
    std::vector<double> cmnd(maxLag + 2, 1.0);
    double running = 0;
    for (int lag = 1; lag <= maxLag + 1; ++lag) {
        float sum = 0;
        const float* a = samples.data() + samples.size() - window;
        const float* b = a - lag;
        for (int i = 0; i < window; ++i) {
            const float d = a[i] - b[i];
            sum += d * d;
        }
        running += sum;
        cmnd[lag] = running > 0 ? sum * lag / running : 1.0;
    }
    constexpr double Threshold = 0.15;
    int best = minLag;
    for (int lag = minLag; lag <= maxLag; ++lag) {
        if (cmnd[lag] < Threshold) {
            best = lag;
            while (best + 1 <= maxLag && cmnd[best + 1] < cmnd[best])
                ++best;
            break;
        }
        if (cmnd[lag] < cmnd[best])
            best = lag;
    }
    const double a = cmnd[best - 1], b = cmnd[best], c = cmnd[best + 1];
    const double denominator = a - 2 * b + c;
    const double shift = denominator > 0 ? 0.5 * (a - c) / denominator : 0;
    double halfPeriod = 1.0;
    for (int lag = std::max(1, best / 2 - 2); lag <= best / 2 + 2; ++lag)
        halfPeriod = std::min(halfPeriod, cmnd[lag]);
    return Periodicity{best + shift, b, halfPeriod};
}
