// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewermotion.h"

namespace {
constexpr double WidthStep = 300;
constexpr double ClosedWidth = 150;
}  // namespace

SizeStep viewerOpeningStep(double width) {
    // From a width of 0, the ninth step reaches 2700 and is done.
    width += WidthStep;
    return {width, width >= ViewerOpenWidth};
}

SizeStep viewerClosingStep(double width) {
    // From 2700, the eighth step leaves 300; the ninth reaches 0 and is done.
    width -= WidthStep;
    return {width, width <= ClosedWidth};
}
