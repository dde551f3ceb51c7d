// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a window that grows beside the main window stands (the chord viewer,
// the statistics window): against one of the main window's sides, growing
// away from it. In twips.
struct SidePlace {
    bool growsLeft;
    double left;  // at width 0
};

enum class Side { Left, Right };

// The window's left edge at a new width: growing left, it keeps its right
// edge where it is.
double leftAtWidth(const SidePlace& place, double left, double width, double newWidth);
// The window's left edge at a width when it stands at its place.
double leftAtPlace(const SidePlace& place, double width);
