// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

class QAction;

// What a screen reader takes a menu entry for: a check box for an entry
// that is checked or not, a radio button for one of a group of which one is
// checked, a plain menu item otherwise. An entry that opens a submenu is an
// expandable menu item, its submenu its child. (Qt's own menu items are all
// plain menu items, their checkable state lost on the accessibility bus.)
QAccessible::Role menuEntryRole(const QAction& entry);

// Makes the menus of the program read as menuEntryRole says: to be called
// before the first menu is made.
void describeMenuEntries();
