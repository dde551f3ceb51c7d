// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>

#include "frmhuvud.h"
#include "instruments.h"
#include "statisticsviewer.h"
#include "wiring.h"

// Escape in a companion window gives the keys back to the main window; the
// statistics window closes with it, as the chord viewer does, while the
// keyboard window stays with "&Piano".
TEST(CompanionKeys, EscapeGivesTheKeysBackToTheMainWindow) {
    FrmHuvud form([] { return 0.5; });
    Instruments instruments(form);
    StatisticsViewer statistics(form);
    wireInstruments(form, instruments);
    wireStatistics(form, statistics);
    form.show();
    form.NewExercise();

    const struct {
        const char* what;
        std::function<KWindow*()> open;
        std::function<bool()> stillWanted;
        std::function<bool()> closing;
        bool staysOpen;
    } cases[] = {
        {"statistics",
         [&] {
             form.options().setStatisticsWanted(true);
             return statistics.window();
         },
         [&] { return form.options().statisticsWanted(); }, [&] { return statistics.isClosing(); },
         false},
        {"keyboard",
         [&] {
             instruments.piano().open(true);
             return instruments.piano().window();
         },
         [&] { return form.options().instrument() == Instrument::Piano; },
         [&] { return instruments.piano().isClosing(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KWindow* window = c.open();
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));

        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_EQ(c.stillWanted(), c.staysOpen);
        EXPECT_EQ(c.closing(), !c.staysOpen);
    }
}
