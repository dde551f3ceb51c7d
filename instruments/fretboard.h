// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <array>
#include <optional>

#include "pitch.h"

// The guitar neck of the main window: six strings in standard tuning, eight
// frets. Fret 0 is the open string; string 1 is the lowest.
inline constexpr int FretCount = 9;
inline constexpr int StringCount = 6;

// The pitch code sounding at a fret of a string: FretPitch[fret][string - 1].
inline constexpr std::array<std::array<float, StringCount>, FretCount> FretPitch = {{
    {9, 12, 15, 18, 20, 23},
    {10, 12.5, 15.5, 18.5, 21, 24},
    {10.5, 13, 16, 19, 21.5, 24.5},
    {11, 14, 17, 19.5, 22, 25},
    {11.5, 14.5, 17.5, 20, 22.5, 25.5},
    {12, 15, 18, 21, 23, 26},
    {12.5, 15.5, 18.5, 21.5, 24, 26.5},
    {13, 16, 19, 22, 24.5, 27},
    {14, 17, 19.5, 22.5, 25, 28},
}};

// Both neck pictures have this size; picture 1 is picture 0 turned by 180 degrees.
inline constexpr QSize NeckPictureSize{380, 100};

// A point on neck picture 0 or 1 in the coordinates of picture 0 (b across,
// a down), rounded to whole pixels with halves to the even number.
QPoint neckPoint(QPointF position, int picture);

struct FretPosition {
    int fret;
    int string;
};

// The fret and string under a point of picture 0; none outside the active
// area, which runs from fret 8 to the start of the headstock, strings 1 to 6.
std::optional<FretPosition> fretPositionAt(QPoint point);
