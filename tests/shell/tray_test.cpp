// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tray.h"
#include "windowshell.h"

TEST(TrayDispatch, ByMouseMessage) {
    using enum TrayAction;
    const struct {
        double x;
        TrayAction onScreen, hidden;
    } cases[] = {
        {512, Nothing, Nothing},      // pointer moves
        {513, Nothing, Nothing},      // left press
        {514, Nothing, Restore},      // left release
        {515, Nothing, Nothing},      // left double click
        {516, PopUpMenu, Restore},    // right press
        {517, Nothing, Nothing},      // right release
        {518, Nothing, Nothing},      // right double click
        {220, Nothing, Nothing},      // the main window's own pointer positions
        {513.5, Nothing, Restore},    // rounds to 514
        {514.5, Nothing, Restore},    // rounds to 514
        {515.5, PopUpMenu, Restore},  // rounds to 516
        {516.5, PopUpMenu, Restore},  // rounds to 516
        {516.6, Nothing, Nothing},    // rounds to 517
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trayAction(c.x, false), c.onScreen) << c.x;
        EXPECT_EQ(trayAction(c.x, true), c.hidden) << c.x;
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
        EXPECT_EQ(trayAction(trayMessage(c.reason), false), c.onScreen) << c.reason;
        EXPECT_EQ(trayAction(trayMessage(c.reason), true), c.hidden) << c.reason;
    }
}
