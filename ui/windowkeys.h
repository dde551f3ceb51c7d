// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QKeyEvent;

// The keys every window of the program takes alike: the Menu key and
// Shift+F10 open the pop-up menu at the main window's button, F1 the About
// window, F6 gives the keys to the next window, and Escape gives the keys
// back (or closes a companion window).
enum class WindowKey { None, Menu, About, NextWindow, Escape };
WindowKey windowKeyOf(const QKeyEvent& event);
