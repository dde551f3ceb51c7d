// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sidegrowth.h"

SidePlace placeBeside(double mainLeft, double mainWidth, double openWidth, double screenLeft,
                      double screenRight, std::initializer_list<Side> sides, SidePlace otherwise) {
    const double mainRight = mainLeft + mainWidth;
    for (const Side side : sides) {
        if (side == Side::Left && mainLeft - openWidth >= screenLeft)
            return {true, mainLeft};
        if (side == Side::Right && mainRight + openWidth <= screenRight)
            return {false, mainRight};
    }
    return otherwise;
}

double leftAtWidth(const SidePlace& place, double left, double width, double newWidth) {
    return place.growsLeft ? left + width - newWidth : left;
}
