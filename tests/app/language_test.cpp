// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language.h"

#include <gtest/gtest.h>

namespace {

// The user's languages most wanted first, and the translation chooseLanguage is expected to pick
// from Translations.
struct LanguageCase {
    const char* what;
    QStringList uiLanguages;  // as QLocale::uiLanguages() gives them
    const char* expected;
};

// Swedish is expected although not listed here, as is English when no listed language matches or
// the list is empty.
const QStringList Translations{"en", "pt_BR"};

// The first user language with a match wins. pt_BR matches only that country, and C or POSIX give
// Swedish.
const LanguageCase LanguageCases[] = {
    {"LANG=sv_SE.UTF-8", {"sv-SE", "sv-Latn-SE", "sv"}, "sv"},
    {"LANG=en_US.UTF-8", {"en-US", "en-Latn-US", "en"}, "en"},
    {"LANG=de_DE.UTF-8: no German, so English", {"de-DE", "de-Latn-DE", "de"}, "en"},
    {"LANG=C.UTF-8 and LANG=POSIX read as C", {"C"}, "sv"},
    {"POSIX as such", {"POSIX"}, "sv"},
    {"LANG=en_US.UTF-8 LANGUAGE=sv:en", {"sv", "sv-Latn-SE", "sv-SE", "en", "en-US"}, "sv"},
    {"LANGUAGE=de:sv: Swedish before English", {"de", "de-DE", "sv", "sv-SE"}, "sv"},
    {"LANGUAGE=de:en", {"de", "de-DE", "en", "en-US"}, "en"},
    {"LC_MESSAGES=en_GB.UTF-8 over LANG=sv_SE.UTF-8", {"en-GB", "en-Latn-GB"}, "en"},
    {"a translation for the country", {"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR"},
    {"a language of another country has none", {"pt-PT", "pt"}, "en"},
    {"Finland's Swedish", {"sv-FI", "sv"}, "sv"},
    {"nothing", {}, "en"},
};

TEST(Language, ChosenFromTheUsersLanguagesInOrder) {
    for (const LanguageCase& c : LanguageCases)
        EXPECT_EQ(chooseLanguage(c.uiLanguages, Translations), QString::fromLatin1(c.expected))
            << c.what;
}

// The cases fall back to English, so an English translation must be built into the program.
TEST(Language, TheEnglishTranslationIsCompiledIn) {
    EXPECT_TRUE(compiledTranslations().contains("en"));
}

}  // namespace
