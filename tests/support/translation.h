// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include "language.h"

// The program's compiled-in translation into a language, installed while the
// object lives; Swedish, the language of the sources, needs none. Link the
// test with klangvik_startup, which holds the translations.
class ProgramTranslation {
public:
    explicit ProgramTranslation(const QString& language) {
        m_needed = language != QLatin1String(ProgramLanguage);
        if (m_needed &&
            m_translator.load(QStringLiteral("klangvik_") + language, QStringLiteral(":/i18n")))
            QCoreApplication::installTranslator(&m_translator);
    }
    ~ProgramTranslation() { QCoreApplication::removeTranslator(&m_translator); }
    ProgramTranslation(const ProgramTranslation&) = delete;
    ProgramTranslation& operator=(const ProgramTranslation&) = delete;

    // The translation was found, where one is needed.
    bool isLoaded() const { return !m_needed || !m_translator.isEmpty(); }

private:
    QTranslator m_translator;
    bool m_needed = false;
};
