// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "shapes.h"

namespace {

// A window frame on a blue window, rendered at a screen scale.
QImage renderFrame(QRect place, double scale) {
    QWidget window;
    window.resize(place.right() + 4, place.bottom() + 4);
    QPalette blue = window.palette();
    blue.setColor(QPalette::Window, Qt::blue);
    window.setPalette(blue);
    window.setAutoFillBackground(true);
    RectShape frame(&window, Qt::black, false);
    frame.setGeometry(place);
    QPixmap pixmap((QSizeF(window.size()) * scale).toSize());
    pixmap.setDevicePixelRatio(scale);
    window.render(&pixmap);
    return pixmap.toImage();
}

bool isBlack(QRgb pixel) {
    return pixel == qRgb(0, 0, 0);
}

// The black pixels from `from` on, stepping by `step`, before the first other.
int blackRun(const QImage& image, QPoint from, QPoint step) {
    int n = 0;
    for (QPoint p = from; image.valid(p) && isBlack(image.pixel(p)); p += step)
        ++n;
    return n;
}

// The frames of the main window and the chord viewer at 1x, 1.5x and 2x: each
// side as thick as the others, and no window colour outside them.
TEST(RectShape, FramesAreEvenOnEverySideAtEveryScale) {
    const QRect places[] = {{0, 0, 440, 254}, {0, 0, 180, 221}, {3, 5, 180, 221}};
    for (const double scale : {1.0, 1.5, 2.0}) {
        for (const QRect& place : places) {
            SCOPED_TRACE(testing::Message()
                         << "scale " << scale << ", frame at " << place.x() << "," << place.y());
            const QImage image = renderFrame(place, scale);
            const QRectF exact(QPointF(place.topLeft()) * scale, QSizeF(place.size()) * scale);
            // The outermost device pixels the frame covers.
            const int left = qRound(exact.left()), top = qRound(exact.top());
            const int right = qRound(exact.right()) - 1, bottom = qRound(exact.bottom()) - 1;
            const int midX = (left + right) / 2, midY = (top + bottom) / 2;
            const int thickness = blackRun(image, {midX, top}, {0, 1});
            EXPECT_EQ(thickness, scale == 1.0 ? 1 : 2);
            EXPECT_EQ(blackRun(image, {midX, bottom}, {0, -1}), thickness);
            EXPECT_EQ(blackRun(image, {left, midY}, {1, 0}), thickness);
            EXPECT_EQ(blackRun(image, {right, midY}, {-1, 0}), thickness);
            // Corners closed, the window colour right outside.
            for (const QPoint corner : {QPoint(left, top), QPoint(right, top), QPoint(left, bottom),
                                        QPoint(right, bottom)})
                EXPECT_TRUE(isBlack(image.pixel(corner))) << corner.x() << "," << corner.y();
            EXPECT_FALSE(isBlack(image.pixel(right + 1, midY)));
            EXPECT_FALSE(isBlack(image.pixel(midX, bottom + 1)));
        }
    }
}

}  // namespace
