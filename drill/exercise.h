// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>

#include "pitch.h"

inline constexpr int NotesPerExercise = 16;
inline constexpr int BandCount = 6;

// The six pitch bands that the boxes beside the staff select, by staff step.
struct Band {
    int firstStep, lastStep;
};
inline constexpr std::array<Band, BandCount> Bands = {
    {{0, 5}, {6, 9}, {10, 14}, {15, 18}, {19, 23}, {24, 27}}};

int bandOfStep(int step);

// Uniform random numbers in [0, 1).
using RandomSource = std::function<double()>;
RandomSource clockSeededRandom();

enum class Sign : quint8 { None, Sharp, Flat };

struct DrawRules {
    bool guitar = false;
    bool sharps = false;
    bool flats = false;
    std::array<bool, BandCount> bandChecked{};
};

// The steps an exercise is drawn from: the instrument's range.
struct StepRange {
    int first, last;
};
StepRange drawnSteps(bool guitar);

// Whether the sign draw may put the sign on a note at the step: sharps and
// flats where they are allowed and the letter takes them, and never one that
// would fall off the guitar's neck. Sign::None is always allowed.
bool signAllowed(const DrawRules& rules, int step, Sign sign);

struct DrawnNote {
    int step = 0;
    Sign sign = Sign::None;
    PitchCode code = 0;
};

// One note of an exercise: a step from a checked band of the instrument's
// range, then a sign where it is allowed and the letter takes it.
DrawnNote drawNote(const DrawRules& rules, const RandomSource& random);

// A band box may not leave every visible box unchecked.
bool mustStayChecked(const std::array<bool, BandCount>& checked,
                     const std::array<bool, BandCount>& visible);

// The result box's text: "13/16".
QString resultText(int errorCount);
