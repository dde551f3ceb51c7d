// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <array>
#include <optional>

#include "pitch.h"
#include "steps.h"

// The keys of the piano window, in its pixels: 28 white keys from F2 to E6
// and the 20 black keys that lie over them.
inline constexpr int WhiteKeyCount = 28;
inline constexpr int BlackKeyCount = 20;

// Neighbouring white keys overlap by one pixel, so their edges share a line.
constexpr QRect whiteKeyRect(int i) {
    return {24 + 24 * i, 24, 25, 97};
}
constexpr PitchCode whiteKeyPitch(int i) {
    return i + 3;
}

// A black key sounds half a step above the white key to its left and stands
// centred over the boundary of the two, except svart(12), 4 px to the right.
struct BlackKey {
    int left;
    PitchCode code;
};
inline constexpr std::array<BlackKey, BlackKeyCount> BlackKeys = {{
    {40, 3.5},   {64, 4.5},   {88, 5.5},   {136, 7.5},  {160, 8.5},  {208, 10.5}, {232, 11.5},
    {256, 12.5}, {304, 14.5}, {328, 15.5}, {376, 17.5}, {400, 18.5}, {428, 19.5}, {472, 21.5},
    {496, 22.5}, {544, 24.5}, {568, 25.5}, {592, 26.5}, {640, 28.5}, {664, 29.5},
}};
constexpr QRect blackKeyRect(int j) {
    return {BlackKeys[j].left, 24, 17, 57};
}

// The one key that sounds a pitch code, if the keyboard has it.
struct KeyRef {
    bool black;
    int index;
};
std::optional<KeyRef> keyOfPitch(PitchCode code);

// The window grows open from height 0 by 120 twips a tick and stops at the
// first height of at least 2100 (so at 2160); it folds shut by rows
// (foldShutStep).
SizeStep keyboardOpeningStep(double height);
