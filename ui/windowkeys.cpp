// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowkeys.h"

#include <QKeyEvent>

WindowKey windowKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    // The keypad flag is dropped so that keys flagged as keypad keys compare like any other.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // The menu keys come before the modifier test, since Shift+F10 carries Shift.
    if (key == Qt::Key_Menu || (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier))
        return WindowKey::Menu;
    // Any other key with a modifier, Ctrl+F1 for example, is no window key.
    if (modifiers != Qt::NoModifier)
        return WindowKey::None;
    if (key == Qt::Key_F1)
        return WindowKey::About;
    if (key == Qt::Key_F6)
        return WindowKey::NextWindow;
    if (key == Qt::Key_Escape)
        return WindowKey::Escape;
    return WindowKey::None;
}
