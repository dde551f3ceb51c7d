// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

#include "exercise.h"

// The character a key press types into the note-name box, if any. Enter,
// Escape and Backspace count as characters; Tab and Backtab move the focus,
// and Delete, modifiers, arrows and function keys type nothing.
std::optional<QString> typedCharacter(int key, const QString& text);

// What the note-name box holds for a typed character: the character itself,
// upper-cased only where its upper case is one character too ("ß" stays "ß",
// not "SS"), and nothing for a character that has no glyph (Enter, Escape,
// Backspace and other control characters).
QString shownCharacter(const QString& typed);

// The caption's verdict on a typed answer, naming the right letter after a miss.
QString noteNameCaption(const Verdict& verdict);
