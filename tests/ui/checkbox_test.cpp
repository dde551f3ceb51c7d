// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "checkbox.h"

namespace {

// A pixel counts as ink when its grey level is below 64 of 255.
bool isInk(QRgb pixel) {
    return qGray(pixel) < 64;
}

// The band boxes are 13 x 13 pixels: the whole box shows, its four edges and
// the check mark when checked.
TEST(CheckBox, DrawsAllFourEdgesAtItsSize) {
    QWidget window;
    CheckBox box(&window);
    // At 13 x 13 the edges are rows and columns 0 and 12, which the loop below reads.
    box.setGeometry(24, 40, 13, 13);
    for (const bool checked : {false, true}) {
        box.setChecked(checked);
        const QImage image = box.grab().toImage();
        ASSERT_EQ(image.size(), QSize(13, 13));
        for (int i = 0; i < 13; ++i) {
            EXPECT_TRUE(isInk(image.pixel(i, 0))) << "top " << i;
            EXPECT_TRUE(isInk(image.pixel(i, 12))) << "bottom " << i;
            EXPECT_TRUE(isInk(image.pixel(0, i))) << "left " << i;
            EXPECT_TRUE(isInk(image.pixel(12, i))) << "right " << i;
        }
        int inkInside = 0;
        // The inside runs from 1 to 11 each way; any ink there is taken as the check mark, so an
        // unchecked box must have none.
        for (int y = 1; y < 12; ++y) {
            for (int x = 1; x < 12; ++x)
                inkInside += isInk(image.pixel(x, y));
        }
        EXPECT_EQ(inkInside > 0, checked);
    }
}

TEST(CheckBox, TheWholeBoxTakesTheClick) {
    QWidget window;
    CheckBox box(&window);
    box.setGeometry(24, 40, 13, 13);
    window.show();
    // Near the top-left corner, near the bottom-right and at the centre; each click toggles, so
    // each is compared with the state just before it.
    for (const QPoint at : {QPoint(1, 1), QPoint(11, 11), QPoint(6, 6)}) {
        const bool before = box.isChecked();
        QTest::mouseClick(&box, Qt::LeftButton, {}, at);
        EXPECT_NE(box.isChecked(), before) << at.x() << "," << at.y();
    }
}

}  // namespace
