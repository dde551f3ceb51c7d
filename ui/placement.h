// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a window of the given length starts along one axis of the screen's
// free area [areaStart, areaEnd), all in twips: where it was meant to, or
// moved just far enough to lie within the area. A window longer than the
// area starts at the area's start.
double keptWithin(double start, double length, double areaStart, double areaEnd);
