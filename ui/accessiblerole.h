// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

class QWidget;

// What a screen reader takes a drawn control for: a picture that works as
// a button (its press action clicks it with the left mouse button), a drawn
// note as a list item, a text box as editable text. The name is the
// widget's accessible name.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// Tells a screen reader that a widget's name changed, so that it reads it out.
void announceNameChange(QWidget* widget);
