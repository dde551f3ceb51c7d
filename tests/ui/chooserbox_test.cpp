// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>

#include "chooserbox.h"

namespace {

// A name too long for the box shows as the box would show the shortened name
// itself: from the start of the box, ending in an ellipsis.
TEST(ChooserBox, ShowsALongNameFromItsStartEndingInAnEllipsis) {
    QWidget window;
    ChooserBox box(&window);
    box.setGeometry(84, 24, 77, 21);
    box.addItems({"A, dur med komma", "Am"});
    box.setCurrentIndex(0);
    const QString shown = box.shownText();
    EXPECT_EQ(shown, box.fontMetrics().elidedText("A, dur med komma", Qt::ElideRight,
                                                  box.fontMetrics().horizontalAdvance(shown)));
    EXPECT_TRUE(shown.startsWith("A, ")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
    EXPECT_EQ(box.currentText(), "A, dur med komma");  // the choice keeps its whole name

    ChooserBox same(&window);
    same.setGeometry(84, 24, 77, 21);
    same.addItem(shown);
    EXPECT_EQ(box.grab().toImage(), same.grab().toImage());

    box.setCurrentIndex(1);
    EXPECT_EQ(box.shownText(), "Am");
}

}  // namespace
