// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// A Qt resource path, so the translations are read from within the program, not from disk.
const QString TranslationsFolder = QStringLiteral(":/i18n");
const QString TranslationPrefix = QStringLiteral("klangvik_");
const QString Fallback = QStringLiteral("en");

void install(const QString& name, const QString& folder) {
    // Parented to the application, so an installed translator lives as long as it does; one that
    // fails to load is deleted without being installed.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

QString chooseLanguage(const QStringList& uiLanguages, const QStringList& translations) {
    for (const QString& uiLanguage : uiLanguages) {
        // The C and POSIX locales name no language, and they get the program's own.
        if (uiLanguage.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 ||
            uiLanguage.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(ProgramLanguage);
        QString name = uiLanguage;
        // "pt-BR" becomes "pt_BR" with language "pt"; the full name is tried before the bare
        // language.
        name.replace(u'-', u'_');
        QString language = name.section(u'_', 0, 0).toLower();
        if (language == QLatin1String(ProgramLanguage))
            return language;
        for (const QString& candidate : {name, language}) {
            if (translations.contains(candidate))
                return candidate;
        }
    }
    // Also the answer for an empty list of interface languages.
    return Fallback;
}

QStringList compiledTranslations() {
    QStringList languages;
    const QStringList files =
        QDir(TranslationsFolder).entryList({TranslationPrefix + QStringLiteral("*.qm")});
    for (const QString& file : files)
        languages.append(file.mid(TranslationPrefix.size()).chopped(3));
    return languages;
}

QString userLanguage() {
    return chooseLanguage(QLocale::system().uiLanguages(), compiledTranslations());
}

void installTranslations(const QString& language) {
    // Installed before the program's own, since Qt searches the translator installed last first.
    install(QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install(TranslationPrefix + language, TranslationsFolder);
}
