// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rounding.h"

// The steps of the shell's animations, one timer tick each. A step takes the
// window's current geometry in twips and gives the next; `done` tells the
// timer to stop.

// A window lies wholly beyond the left edge of the screen.
bool isHidden(double left, double width);

// The horizontal slides move in 32nds of the screen's height (twips).
double slideUnit(double screenHeight);

struct HeightStep {
    double height;
    double top;
    bool done;
};

// The main window grows about its middle line to exactly 3840 twips.
HeightStep mainOpeningStep(double height, double top);
// Exit phase 2: the main window folds to its middle line, ending as a thin line.
HeightStep exitFoldStep(double height, double top);
// The About window grows about its middle line until it is at least 2900 high.
HeightStep aboutOpeningStep(double height, double top);
// The About window folds shut by rows towards its top edge (foldShutStep).

// The main window's slides keep their speed in single precision.
struct SlideStep {
    double left;
    float speed;
    bool done;
};

inline constexpr float HideStartSpeed = 0.5f;
inline constexpr double HideSlowing = 0.07;
inline constexpr float ExitStartSpeed = 0.7f;
inline constexpr double ExitSlowing = 0.05;

// The slide-out and exit phase 3: the speed drops by `slowing` before it is
// applied, so the window first drifts right, turns and leaves to the left.
// Done once the window is hidden.
SlideStep slideAwayStep(double left, float speed, double slowing, double unit, double width);

// The slide-out run backwards. Done when the window is back at or past its
// home position with the speed no longer negative; it then stands at homeLeft.
SlideStep restoreStep(double left, float speed, double unit, int homeLeft);

// The About window's pulsing line: the next phase angle in whole degrees, and
// the line's ends in pixels, centred in a window innerWidth pixels wide.
int nextLineAngle(int angle);

struct LineEnds {
    double x1, x2;
};
LineEnds pulseLineEnds(int angle, double innerWidth);
