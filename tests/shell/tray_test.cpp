// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tray.h"

// Each activation reason is checked against the three places the main window can be. A right click
// restores a hidden window but pops up the menu otherwise, and a left click on a window that is on
// screen does nothing.
TEST(TrayDispatch, ByActivationReason) {
    using enum TrayAction;
    const struct {
        QSystemTrayIcon::ActivationReason reason;
        TrayAction onScreen, hidden, minimised;
    } cases[] = {
        {QSystemTrayIcon::Trigger, Nothing, Restore, ShowNormal},   // left click
        {QSystemTrayIcon::Context, PopUpMenu, Restore, PopUpMenu},  // right click
        {QSystemTrayIcon::DoubleClick, Nothing, Nothing, Nothing},  // after its Trigger
        {QSystemTrayIcon::MiddleClick, Nothing, Nothing, Nothing},
        {QSystemTrayIcon::Unknown, Nothing, Nothing, Nothing},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trayAction(c.reason, MainWindowPlace::OnScreen), c.onScreen) << c.reason;
        EXPECT_EQ(trayAction(c.reason, MainWindowPlace::Hidden), c.hidden) << c.reason;
        EXPECT_EQ(trayAction(c.reason, MainWindowPlace::Minimised), c.minimised) << c.reason;
    }
}
