// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fretboard.h"

#include "rounding.h"

QPoint neckPoint(QPointF position, int picture) {
    if (picture == 1)
        position = QPointF(NeckPictureSize.width(), NeckPictureSize.height()) - position;
    return {roundHalfEven(position.x()), roundHalfEven(position.y())};
}

std::optional<FretPosition> fretPositionAt(QPoint point) {
    const int b = point.x(), a = point.y();
    if (b < 59 || b > 315 || a < 26 || a > 73)
        return std::nullopt;
    // Each fret owns the 30 px up to its bar; each string an 8-px band round it.
    return FretPosition{8 - (b - 59) / 30, 1 + (a - 26) / 8};
}
