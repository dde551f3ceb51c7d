// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The program's texts are written in Swedish; other languages come from
// translations compiled in.
inline constexpr char ProgramLanguage[] = "sv";

// The language to speak, from the user's interface languages in order of
// preference, as QLocale::uiLanguages() gives them ("en-US", "sv", "C"), and
// the languages there is a translation for ("en", "pt_BR"): Swedish for
// Swedish and for the C and POSIX locales, the first language with a
// translation, English when none has one.
QString chooseLanguage(const QStringList& uiLanguages, const QStringList& translations);

// The languages of the translations compiled into the program.
QStringList compiledTranslations();

// The language for this user, from the environment.
QString userLanguage();

// Installs the program's translation into language and Qt's own (the
// standard buttons), as far as there are any. Needs the application object.
void installTranslations(const QString& language);
