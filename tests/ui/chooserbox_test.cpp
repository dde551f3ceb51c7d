// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>

#include "chooserbox.h"
#include "fonts.h"

namespace {

// The first and the last column with ink in the box's text field.
std::pair<int, int> inkColumns(const ChooserBox& box) {
    const QImage image = box.lineEdit()->grab().toImage();
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

// A name too long for the box shows from the start of the box, ending in an
// ellipsis inside it, and looks as the box would show the shortened name
// itself. In the designed font, and in whatever font the system prefers.
TEST(ChooserBox, ShowsALongNameFromItsStartEndingInAnEllipsis) {
    const struct {
        const char* what;
        QFont font;
    } cases[] = {
        {"the designed font", designedFont()},
        {"the system's font", QApplication::font()},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.setFont(c.font);
        ChooserBox box(&window);
        box.setGeometry(84, 24, 77, 21);
        box.addItems({"A, dur med komma", "Am"});
        box.setCurrentIndex(0);
        const QString shown = box.shownText();
        EXPECT_TRUE(shown.startsWith("A, ")) << c.what << ": " << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(u'…')) << c.what << ": " << shown.toStdString();
        EXPECT_EQ(box.currentText(), "A, dur med komma") << c.what;  // the choice keeps its name

        const auto [first, last] = inkColumns(box);
        const int textEnd = box.lineEdit()->width() - 2;  // inside QLineEdit's margin
        EXPECT_LT(last, textEnd) << c.what << ": the ellipsis stands inside the box";
        EXPECT_GT(last, first + box.fontMetrics().horizontalAdvance(shown.chopped(1)))
            << c.what << ": the ellipsis is drawn after the start of the name";

        ChooserBox same(&window);
        same.setGeometry(84, 24, 77, 21);
        same.addItem(shown);
        EXPECT_EQ(box.grab().toImage(), same.grab().toImage()) << c.what;

        box.setCurrentIndex(1);
        EXPECT_EQ(box.shownText(), "Am") << c.what;
        EXPECT_EQ(inkColumns(box).first, first)
            << c.what << ": a short name starts at the same place";
    }
}

}  // namespace
