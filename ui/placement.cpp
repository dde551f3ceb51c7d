// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement.h"

#include <algorithm>

// The end is clamped first, then the start, so the start wins: start 900, length 200 in [0, 1000)
// gives 800, and length 1200 gives 0.
double keptWithin(double start, double length, double areaStart, double areaEnd) {
    return std::max(areaStart, std::min(start, areaEnd - length));
}

// Main top 600, height 300, window 400, area 0 to 1000: 1000-400-300 = 300, so main moves up to
// 300, window at 600.
BelowPlace placeBelow(const QRectF& main, const QSizeF& size, const QRectF& area) {
    // Only up, and not beyond the area's top.
    const double mainTop =
        std::min(main.top(), std::max(area.top(), area.bottom() - size.height() - main.height()));
    return {keptWithin(main.left() - (size.width() - main.width()) / 2, size.width(), area.left(),
                       area.right()),
            keptWithin(mainTop + main.height(), size.height(), area.top(), area.bottom()), mainTop};
}
