// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typedkey.h"

#include <QList>
#include <array>

namespace {

// Pairs a character with the fixed name it is written as; both functions search the table first.
struct KeyName {
    char32_t typed;
    QStringView name;
};

// Enter and Return type a carriage return.
constexpr std::array<KeyName, 6> KeyNames = {{{U'\x1b', u"Esc"},
                                              {U'\r', u"Enter"},
                                              {U'\b', u"Backspace"},
                                              {U' ', u"Space"},
                                              {U'\t', u"Tab"},
                                              {U'\x7f', u"Delete"}}};

constexpr QStringView CodePrefix = u"U+";

}  // namespace

// The table comes first, so a space, though printable, is written "Space"; other printable
// characters stand as themselves, and the rest become "U+" with at least four uppercase hex
// digits, e.g. 0x10 gives "U+0010".
QString typedKeyName(char32_t typed) {
    for (const KeyName& key : KeyNames)
        if (key.typed == typed)
            return key.name.toString();
    if (QChar::isPrint(typed))
        return QString::fromUcs4(&typed, 1);
    return CodePrefix.toString() +
           QStringLiteral("%1").arg(uint(typed), 4, 16, QChar(u'0')).toUpper();
}

std::optional<char32_t> typedKeyOfName(QStringView name) {
    for (const KeyName& key : KeyNames)
        if (name == key.name)
            return key.typed;
    if (name.startsWith(CodePrefix)) {
        // Four to six hex digits, as typedKeyName writes them.
        const QStringView digits = name.sliced(CodePrefix.size());
        if (digits.size() < 4 || digits.size() > 6)
            return {};
        char32_t code = 0;
        for (const QChar digit : digits) {
            // Only uppercase digits are found, so "U+001b" gives nothing; six digits at most
            // cannot overflow char32_t.
            const int value = QStringView(u"0123456789ABCDEF").indexOf(digit);
            if (value < 0)
                return {};
            code = 16 * code + char32_t(value);
        }
        // Zero and values past the last Unicode code point give nothing.
        if (code == 0 || code > 0x10FFFF)
            return {};
        return code;
    }
    // Counted in code points, so a character held as two UTF-16 units still passes as one.
    const auto ucs4 = name.toUcs4();
    if (ucs4.size() != 1 || ucs4[0] == 0)
        return {};
    return char32_t(ucs4[0]);
}
