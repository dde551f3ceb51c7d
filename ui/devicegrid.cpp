// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "devicegrid.h"

#include <QPainter>
#include <cmath>
#include <utility>

namespace {

// The device pixels [first, last) a run of window pixels takes, given in
// device coordinates: one pixel for a run one window pixel long.
std::pair<int, int> deviceSpan(qreal from, qreal to, bool thin) {
    if (thin) {
        const int middle = int(std::floor((from + to) / 2));
        return {middle, middle + 1};
    }
    return {int(std::lround(from)), int(std::lround(to))};
}

}  // namespace

QRect strokeOnDevice(const QRect& stroke, const QTransform& toDevice) {
    const QRectF area = toDevice.mapRect(QRectF(stroke));
    const auto [left, right] = deviceSpan(area.left(), area.right(), stroke.width() == 1);
    const auto [top, bottom] = deviceSpan(area.top(), area.bottom(), stroke.height() == 1);
    return {left, top, right - left, bottom - top};
}

namespace {

// Filled without smoothing, a device pixel is painted when its middle lies
// inside: the rectangle's edges lie half a pixel clear of every middle.
void fillDevicePixels(QPainter& painter, const QRect& pixels, const QColor& colour) {
    painter.fillRect(painter.deviceTransform().inverted().mapRect(QRectF(pixels)), colour);
}

}  // namespace

void fillStroke(QPainter& painter, const QRect& stroke, const QColor& colour) {
    fillDevicePixels(painter, strokeOnDevice(stroke, painter.deviceTransform()), colour);
}

void frameStrokes(QPainter& painter, const QRect& box, const QColor& colour) {
    const QRect pixels = strokeOnDevice(box, painter.deviceTransform());
    const QRect sides[] = {{pixels.left(), pixels.top(), pixels.width(), 1},
                           {pixels.left(), pixels.bottom(), pixels.width(), 1},
                           {pixels.left(), pixels.top(), 1, pixels.height()},
                           {pixels.right(), pixels.top(), 1, pixels.height()}};
    for (const QRect& side : sides)
        fillDevicePixels(painter, side, colour);
}
