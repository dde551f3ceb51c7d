// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement.h"

#include <algorithm>

double keptWithin(double start, double length, double areaStart, double areaEnd) {
    return std::max(areaStart, std::min(start, areaEnd - length));
}
