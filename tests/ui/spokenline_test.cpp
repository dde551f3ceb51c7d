// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "kwindow.h"
#include "spokenline.h"

// The words take the focus in the window with the keys, on two items in
// turn, so that the same words said twice are a move of the focus; the item
// said last is the focused one, and the line shows nothing.
TEST(SpokenLine, WordsTakeTheFocusInTheWindowWithTheKeysInTurn) {
    KWindow window(QSize(100, 50));
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    std::vector<QAccessibleInterface*> focused;
    for (const char* words : {"F2", "G2", "G2"}) {
        speak(QString::fromUtf8(words));
        auto* line = window.findChild<SpokenLine*>();
        ASSERT_NE(line, nullptr);
        QAccessibleInterface* items = QAccessible::queryAccessibleInterface(line);
        ASSERT_EQ(items->childCount(), 2);
        QAccessibleInterface* said = items->focusChild();
        ASSERT_NE(said, nullptr);
        EXPECT_TRUE(said->state().focused);
        EXPECT_EQ(said->text(QAccessible::Name), QString::fromUtf8(words));
        focused.push_back(said);
    }
    EXPECT_NE(focused[0], focused[1]);
    EXPECT_NE(focused[1], focused[2]) << "the same words said again in the same place";
    EXPECT_EQ(window.childAt(0, 0), window.client());

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    speak(QStringLiteral("A5"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.findChild<SpokenLine*>())
                  ->focusChild()
                  ->text(QAccessible::Name),
              "G2")
        << "said where the keys are not";
}
