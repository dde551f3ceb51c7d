// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The notification-area icon reports what the mouse did over it as the
// number of the mouse message, carried where a pointer's x coordinate goes.
namespace TrayMessage {
inline constexpr int MouseMove = 512;
inline constexpr int LeftButtonDown = 513;
inline constexpr int LeftButtonUp = 514;
inline constexpr int LeftDoubleClick = 515;
inline constexpr int RightButtonDown = 516;
inline constexpr int RightButtonUp = 517;
inline constexpr int RightDoubleClick = 518;
inline constexpr int MiddleButtonDown = 519;
}  // namespace TrayMessage

enum class TrayAction { Nothing, Restore, ShowNormal, PopUpMenu };

// Where the main window is: on screen, hidden beyond the left edge of the
// screen ("&Dölj"), or minimised by the window manager (its window menu or
// keys), which leaves the icon as the only way back.
enum class MainWindowPlace { OnScreen, Hidden, Minimised };

// What a mouse message over the icon asks for.
TrayAction trayAction(double x, MainWindowPlace main);
