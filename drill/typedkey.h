// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// A typed answer by the name the history file and the statistics give it:
// the character itself, or for a key that types no visible character a fixed
// name ("Esc", "Enter", "Backspace", "Space", "Tab", "Delete", and "U+0001"
// for any other), so that no control character reaches the file and a
// spreadsheet shows every answer.
QString typedKeyName(char32_t typed);

// The typed character a history field names: one of those names, or the one
// character itself as it was written before there were names (a raw Escape
// included). Nothing for any other text.
std::optional<char32_t> typedKeyOfName(QStringView name);
