// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <array>
#include <optional>

#include "guitar.h"

// The guitar neck of the main window (see guitar.h for its strings and frets).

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
