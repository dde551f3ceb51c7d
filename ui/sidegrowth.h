// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>

// Where a window that grows beside the main window stands (the chord viewer,
// the statistics window): against one of the main window's sides, growing
// away from it. In twips.
struct SidePlace {
    bool growsLeft;
    double left;  // at width 0
};

enum class Side { Left, Right };

// Against the first of the sides, in the order given, where the window at
// its open width stays within the screen's left and right edges; where no
// side has room, `otherwise`.
SidePlace placeBeside(double mainLeft, double mainWidth, double openWidth, double screenLeft,
                      double screenRight, std::initializer_list<Side> sides, SidePlace otherwise);

// The window's left edge at a new width: growing left, it keeps its right
// edge where it is.
double leftAtWidth(const SidePlace& place, double left, double width, double newWidth);
