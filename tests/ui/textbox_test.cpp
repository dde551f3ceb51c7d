// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "textbox.h"

namespace {

// Returns true at the first pixel in the area, right and bottom edges included, whose grey value
// is below 128; the caret counts as ink against the box's light background.
bool hasInk(const QImage& image, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

// While the box has the focus a caret stands after its text, as in a text box.
TEST(TextBox, ShowsACaretAfterItsTextWhileItHasTheFocus) {
    QWidget window;
    window.resize(200, 100);
    TextBox box(&window);
    box.setGeometry(52, 20, 65, 33);
    QWidget other(&window);
    other.setFocusPolicy(Qt::StrongFocus);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // The empty text, a narrow letter and a wide letter each set where the caret goes. The caret
    // must be taller than 8 px, stay inside the contents, and start no earlier than the indent
    // plus the text's advance.
    for (const QString text : {"", "A", "W"}) {
        box.setText(text);
        const QRect caret = box.caretRect();
        EXPECT_GT(caret.height(), 8);
        EXPECT_TRUE(box.contentsRect().contains(caret));
        EXPECT_GE(caret.left(), box.indent() + box.fontMetrics().horizontalAdvance(text));

        box.setFocus();
        ASSERT_TRUE(box.hasFocus());
        EXPECT_TRUE(hasInk(box.grab().toImage(), caret)) << text.toStdString();
        // The sibling has StrongFocus so it can take the focus; once the box loses it, the same
        // rectangle must show no ink.
        other.setFocus();
        EXPECT_FALSE(hasInk(box.grab().toImage(), caret)) << text.toStdString();
    }
}

}  // namespace
