// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "notename.h"

namespace {

TEST(ShownCharacter, HoldsOneCharacterAndNothingWithoutAGlyph) {
    const struct {
        QString typed;
        QString shown;
    } cases[] = {
        {"c", "C"},
        {u"å"_qs, u"Å"_qs},
        {u"ÿ"_qs, u"Ÿ"_qs},  // its upper case lies outside Latin-1
        {u"ß"_qs, u"ß"_qs},  // upper case "SS"
        {u"ﬁ"_qs, u"ﬁ"_qs},  // upper case "FI"
        {u"ŉ"_qs, u"ŉ"_qs},  // upper case "ʼN"
        {u"𐐨"_qs, u"𐐀"_qs},  // a surrogate pair, upper-cased whole
        {"ab", "A"},         // a key that types more keeps its first
        {" ", " "},
        {"\r", ""},
        {"\x1b", ""},
        {"\b", ""},
        {"\x7f", ""},
        {u"\u200b"_qs, ""},            // a format character, zero width
        {QString(QChar(0xD801)), ""},  // half a surrogate pair
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shownCharacter(c.typed), c.shown) << c.typed.toStdString();
}

}  // namespace
