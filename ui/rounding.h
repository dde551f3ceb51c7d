// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

// To the nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4).
inline int roundHalfEven(double x) {
    return int(std::nearbyint(x));
}
