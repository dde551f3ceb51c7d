// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>

// The period of a tone by the YIN method, in samples and with a fraction.
struct Periodicity {
    double period;
    // The cumulative-mean-normalised difference at that period: near 0 for a
    // clean tone, towards 1 for noise.
    double aperiodicity;
    // The least difference within two lags of half the period. A low one
    // (a guitar string's first few cycles) means the tone may as well be an
    // octave higher.
    double halfPeriod;
};

// The first lag in [minLag, maxLag] whose cumulative-mean-normalised
// difference between the last `window` samples and those a lag before dips
// below 0.15, or failing that (reverb,
// a decaying pluck, noise) the deepest; refined by a parabola. Taking the
// first dip, not the deepest, keeps a low note with a weak fundamental from
// being read an octave up, and its period's multiples from reading it an
// octave down. Comparing the newest samples with older ones finds the pitch
// of a note that has just begun as soon as a window and a period of it have
// been heard. Needs window + maxLag + 2 samples; none when fewer are given.
std::optional<Periodicity> yinPeriod(std::span<const float> samples, int minLag, int maxLag,
                                     int window);
