// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "frmhuvud.h"
#include "instruments.h"
#include "statisticsviewer.h"
#include "wiring.h"

namespace {

// The main window with the keyboard window and the statistics window wired
// as the program wires them.
class CompanionKeys : public ::testing::Test {
protected:
    CompanionKeys() {
        wireInstruments(form, instruments);
        wireStatistics(form, statistics);
        wireWindowRing(form, {&instruments.piano(), &statistics});
        form.show();
        form.NewExercise();
    }

    struct Companion {
        const char* what;
        std::function<KWindow*()> open;
        std::function<bool()> closing;
    };
    std::vector<Companion> companions() {
        return {{"statistics",
                 [this] {
                     form.options().setStatisticsWanted(true);
                     return statistics.window();
                 },
                 [this] { return statistics.isClosing(); }},
                {"keyboard",
                 [this] {
                     instruments.piano().open(true);
                     return instruments.piano().window();
                 },
                 [this] { return instruments.piano().isClosing(); }}};
    }

    // Opens the window and gives it the keys.
    static KWindow* active(const Companion& companion) {
        KWindow* window = companion.open();
        if (window) {
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        }
        return window;
    }

    FrmHuvud form{[] { return 0.5; }};
    Instruments instruments{form};
    StatisticsViewer statistics{form};
};

}  // namespace

// Escape gives the keys back to the main window; the statistics window
// closes with it, as the chord viewer does, while the keyboard window stays
// with "&Piano".
TEST_F(CompanionKeys, EscapeGivesTheKeysBackToTheMainWindow) {
    for (const Companion& c : companions()) {
        SCOPED_TRACE(c.what);
        KWindow* window = active(c);
        ASSERT_NE(window, nullptr);
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        const bool closes = std::string_view(c.what) == "statistics";
        EXPECT_EQ(c.closing(), closes);
        EXPECT_FALSE(form.options().statisticsWanted());
        EXPECT_EQ(form.options().instrument(), Instrument::Piano);
    }
}

// The menu keys open the pop-up menu at the main window's button, F1 the
// About window, from every window as from the main window.
TEST_F(CompanionKeys, TheMenuKeysAndF1DoWhatTheyDoInTheMainWindow) {
    QMenu* menu = form.menu().menu();
    QSignalSpy about(&form.menu(), &MainMenu::aboutChosen);
    for (const Companion& c : companions()) {
        SCOPED_TRACE(c.what);
        KWindow* window = active(c);
        ASSERT_NE(window, nullptr);
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
            QTest::keyClick(window, key, modifiers);
            EXPECT_TRUE(menu->isVisible()) << key;
            menu->hide();
        }
        const int before = about.count();
        QTest::keyClick(window, Qt::Key_F1);
        EXPECT_EQ(about.count(), before + 1);
    }
}

// F6 goes from the main window through the open companions and back; a
// companion closed from the menu while it has the keys gives them back.
TEST_F(CompanionKeys, F6GoesThroughTheWindowsAndAClosingOneGivesTheKeysBack) {
    std::vector<KWindow*> windows{&form};
    for (const Companion& c : companions())
        windows.push_back(c.open());
    // In the order of the ring: the keyboard window before the statistics window.
    std::swap(windows[1], windows[2]);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (size_t i = 0; i < windows.size(); ++i) {
        QTest::keyClick(windows[i], Qt::Key_F6);
        EXPECT_TRUE(QTest::qWaitForWindowActive(windows[(i + 1) % windows.size()])) << i;
    }

    KWindow* statistics = windows[2];
    statistics->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(statistics));
    form.options().setStatisticsWanted(false);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
}
