// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "devicegrid.h"

namespace {

// A staff line, a bar line and a ledger line, at each scale and from a
// widget's corner off the window's origin: one device row (column) across,
// the one under the stroke's middle, its ends on the nearest device pixels.
TEST(StrokeOnDevice, OneDevicePixelAcrossAtEveryScale) {
    struct Case {
        QRect stroke;
        qreal scale;
        QPointF origin;  // of the painter, in device pixels
        QRect pixels;
    };
    const Case cases[] = {
        {{52, 54, 335, 1}, 1.0, {0, 0}, {52, 54, 335, 1}},
        {{52, 54, 335, 1}, 1.25, {0, 0}, {65, 68, 419, 1}},
        {{52, 54, 335, 1}, 1.5, {0, 0}, {78, 81, 503, 1}},
        {{52, 54, 335, 1}, 2.0, {0, 0}, {104, 109, 670, 1}},
        {{158, 54, 1, 81}, 1.0, {0, 0}, {158, 54, 1, 81}},
        {{158, 54, 1, 81}, 1.5, {0, 0}, {237, 81, 1, 122}},
        {{89, 46, 16, 1}, 1.25, {0, 0}, {111, 58, 20, 1}},
        {{89, 46, 16, 1}, 1.75, {0, 0}, {156, 81, 28, 1}},
        // The same staff line drawn from a widget whose corner is at (52, 44).
        {{0, 10, 335, 1}, 1.25, {65, 55}, {65, 68, 419, 1}},
        {{0, 10, 335, 1}, 1.5, {78, 66}, {78, 81, 503, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", stroke at " << c.stroke.x()
                                        << "," << c.stroke.y());
        QTransform toDevice;
        toDevice.translate(c.origin.x(), c.origin.y());
        toDevice.scale(c.scale, c.scale);
        EXPECT_EQ(strokeOnDevice(c.stroke, toDevice), c.pixels);
    }
}

// Painted, a stroke takes exactly its device pixels, black and whole.
TEST(FillStroke, PaintsItsDevicePixelsAndNoOthers) {
    for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        QImage image(QSize(120, 40) * 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        const QRect strokes[] = {{7, 9, 50, 1}, {13, 3, 1, 30}};
        {
            QPainter painter(&image);
            for (const QRect& stroke : strokes)
                fillStroke(painter, stroke, Qt::black);
        }
        QImage expected(image.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        for (const QRect& stroke : strokes) {
            const QTransform toDevice = QTransform::fromScale(scale, scale);
            const QRect pixels = strokeOnDevice(stroke, toDevice);
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x)
                    expected.setPixel(x, y, qRgb(0, 0, 0));
        }
        image.setDevicePixelRatio(1.0);
        EXPECT_EQ(image, expected);
    }
}

}  // namespace
