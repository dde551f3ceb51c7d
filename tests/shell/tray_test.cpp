// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tray.h"
#include "windowshell.h"

TEST(TrayDispatch, ByMouseMessage) {
    using enum TrayAction;
    const struct {
        double x;
        TrayAction onScreen, hidden, minimised;
    } cases[] = {
        {512, Nothing, Nothing, Nothing},        // pointer moves
        {513, Nothing, Nothing, Nothing},        // left press
        {514, Nothing, Restore, ShowNormal},     // left release
        {515, Nothing, Nothing, Nothing},        // left double click
        {516, PopUpMenu, Restore, PopUpMenu},    // right press
        {517, Nothing, Nothing, Nothing},        // right release
        {518, Nothing, Nothing, Nothing},        // right double click
        {220, Nothing, Nothing, Nothing},        // the main window's own pointer positions
        {513.5, Nothing, Restore, ShowNormal},   // rounds to 514
        {514.5, Nothing, Restore, ShowNormal},   // rounds to 514
        {515.5, PopUpMenu, Restore, PopUpMenu},  // rounds to 516
        {516.5, PopUpMenu, Restore, PopUpMenu},  // rounds to 516
        {516.6, Nothing, Nothing, Nothing},      // rounds to 517
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trayAction(c.x, MainWindowPlace::OnScreen), c.onScreen) << c.x;
        EXPECT_EQ(trayAction(c.x, MainWindowPlace::Hidden), c.hidden) << c.x;
        EXPECT_EQ(trayAction(c.x, MainWindowPlace::Minimised), c.minimised) << c.x;
    }
}

TEST(TrayDispatch, QtActivationReasons) {
    using enum TrayAction;
    const struct {
        QSystemTrayIcon::ActivationReason reason;
        TrayAction onScreen, hidden;
    } cases[] = {
        {QSystemTrayIcon::Trigger, Nothing, Restore},
        {QSystemTrayIcon::Context, PopUpMenu, Restore},
        {QSystemTrayIcon::DoubleClick, Nothing, Nothing},
        {QSystemTrayIcon::MiddleClick, Nothing, Nothing},
        {QSystemTrayIcon::Unknown, Nothing, Nothing},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trayAction(trayMessage(c.reason), MainWindowPlace::OnScreen), c.onScreen)
            << c.reason;
        EXPECT_EQ(trayAction(trayMessage(c.reason), MainWindowPlace::Hidden), c.hidden) << c.reason;
    }
}
