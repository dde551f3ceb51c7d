// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <array>

#include "kwindow.h"
#include "windowring.h"

namespace {

// Three windows in a ring; the second is closed until the test opens it.
class WindowRingTest : public ::testing::Test {
protected:
    WindowRingTest() {
        for (KWindow* window : windows) {
            ring.add({[this, window]() -> KWindow* {
                          return window != &second || secondOpen ? window : nullptr;
                      },
                      [window] { window->activateWindow(); }});
        }
        first.show();
        third.show();
        first.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&first));
    }

    // The window's top left pixel, where the frame of the keys shows.
    static QColor corner(KWindow& window) { return window.grab().toImage().pixelColor(0, 0); }

    KWindow first{QSize(60, 30)}, second{QSize(60, 30)}, third{QSize(60, 30)};
    std::array<KWindow*, 3> windows{&first, &second, &third};
    bool secondOpen = false;
    WindowRing ring;
};

}  // namespace

TEST_F(WindowRingTest, F6GoesToTheNextOpenWindowAndRoundAgain) {
    ring.next(&first);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&third)) << "the closed window skipped";
    ring.next(&third);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&first)) << "after the last, the first";
    secondOpen = true;
    second.show();
    ring.next(&first);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&second));
}

// No window shows the frame before F6 is used; from then on the window with
// the keys shows it, and only that one.
TEST_F(WindowRingTest, TheFrameMarksTheWindowWithTheKeysOnceF6HasBeenUsed) {
    const QColor unmarked = corner(first);
    EXPECT_EQ(corner(third), unmarked);
    third.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&third));
    EXPECT_EQ(corner(third), unmarked) << "marked before F6 was used";

    ring.next(&third);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    const QColor highlight = first.palette().color(QPalette::Highlight);
    EXPECT_EQ(corner(first), highlight);
    EXPECT_EQ(corner(third), unmarked);

    // The keys moved otherwise, the frame follows them.
    third.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&third));
    EXPECT_EQ(corner(third), highlight);
    EXPECT_EQ(corner(first), unmarked);
}
