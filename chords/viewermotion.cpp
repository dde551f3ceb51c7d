// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewermotion.h"

namespace {
constexpr double WidthStep = 300;
constexpr double ClosedWidth = 150;
}  // namespace

SizeStep viewerOpeningStep(double width) {
    width += WidthStep;
    return {width, width >= ViewerOpenWidth};
}

SidePlace viewerPlaceBeside(double mainLeft, double mainWidth, double screenRight) {
    // Only the right side is tried: the screen's left edge does not matter.
    return placeBeside(mainLeft, mainWidth, ViewerOpenWidth, 0, screenRight, {Side::Right},
                       {true, mainLeft});
}

SizeStep viewerClosingStep(double width) {
    width -= WidthStep;
    return {width, width <= ClosedWidth};
}
