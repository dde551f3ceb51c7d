// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sidegrowth.h"

// Growing left keeps the right edge: left 1000, width 500, new width 800 gives 700.
double leftAtWidth(const SidePlace& place, double left, double width, double newWidth) {
    return place.growsLeft ? left + width - newWidth : left;
}

// Growing left, the width comes off place.left.
double leftAtPlace(const SidePlace& place, double width) {
    return place.growsLeft ? place.left - width : place.left;
}
