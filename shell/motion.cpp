// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "motion.h"

#include <cmath>

namespace {

const double MainOpenHeight = 3840;
const double AboutOpenHeight = 2900;
const double FoldedHeight = 45;
const double LineHalfLength = 100;  // pixels

}  // namespace

bool isHidden(double left, double width) {
    return left < -width;
}

double slideUnit(double screenHeight) {
    return screenHeight / 32;
}

// Height grows 120 while top rises 60, so the middle line stays put; from 0 the 32nd tick lands on
// 3840 exactly.
HeightStep mainOpeningStep(double height, double top) {
    height += 120;
    top -= 60;
    if (height >= MainOpenHeight)
        return {MainOpenHeight, top, true};
    return {height, top, false};
}

HeightStep exitFoldStep(double height, double top) {
    height -= 200;
    top += 100;
    if (height < 200)
        return {FoldedHeight, top, true};
    return {height, top, false};
}

// Unclamped: from 0 the 24th tick gives 2880 and the 25th gives 3000, ending above 2900.
HeightStep aboutOpeningStep(double height, double top) {
    height += 120;
    top -= 60;
    return {height, top, height >= AboutOpenHeight};
}

SlideStep slideAwayStep(double left, float speed, double slowing, double unit, double width) {
    // With HideStartSpeed 0.5 and slowing 0.07 the first step moves right by 0.43 units; the
    // eighth speed, -0.06, is the first leftward move.
    speed = static_cast<float>(speed - slowing);
    left += unit * speed;
    return {left, speed, isHidden(left, width)};
}

SlideStep restoreStep(double left, float speed, double unit, int homeLeft) {
    left -= unit * speed;
    speed = static_cast<float>(speed + HideSlowing);
    const float home = static_cast<float>(homeLeft) + speed;  // single precision, as the speed
    // Subtracting the still negative speed moves the window right; it snaps to homeLeft once speed
    // is non-negative and left drops below homeLeft plus speed.
    if (speed >= 0 && left < home)
        return {double(homeLeft), speed, true};
    return {left, speed, false};
}

int nextLineAngle(int angle) {
    return (angle + 4) % 360;
}

LineEnds pulseLineEnds(int angle, double innerWidth) {
    const double s = std::sin(angle * 3.141592 / 180);
    return {innerWidth / 2 + LineHalfLength * s, innerWidth / 2 - LineHalfLength * s};
}
