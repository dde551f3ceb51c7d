// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRectF>
#include <QSizeF>

// Where a window of the given length starts along one axis of the screen's
// free area [areaStart, areaEnd), all in twips: where it was meant to, or
// moved just far enough to lie within the area. A window longer than the
// area starts at the area's start.
double keptWithin(double start, double length, double areaStart, double areaEnd);

// A window hung below the main window (the keyboard window), centred on it,
// within the screen's free area; where the area is too short for both, the
// main window goes up just far enough for the window to fit below it (never
// beyond the area's top, and never down). Twips.
struct BelowPlace {
    double left;
    double top;
    double mainTop;
};
BelowPlace placeBelow(const QRectF& main, const QSizeF& size, const QRectF& area);
