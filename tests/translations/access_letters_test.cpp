// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// In every language, the entries of a menu have access letters of their own.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenu>
#include <QTranslator>

#include "driver.h"
#include "frmhuvud.h"
#include "language.h"

namespace {

// The entries of menu and its submenus whose access letters are the same.
QStringList clashes(const QMenu* menu) {
    QStringList found;
    QMap<QChar, QString> taken;
    for (const QAction* action : menu->actions()) {
        const QString text = action->text();
        const qsizetype amp = text.indexOf(u'&');
        if (amp >= 0 && amp + 1 < text.size()) {
            const QChar letter = text.at(amp + 1).toLower();
            if (taken.contains(letter))
                found << taken[letter] + QStringLiteral(" / ") + text;
            taken.insert(letter, text);
        }
        if (action->menu())
            found << clashes(action->menu());
    }
    return found;
}

TEST(AccessLetters, NoTwoEntriesOfAMenuShareOne) {
    const QStringList languages = compiledTranslations() << QString::fromLatin1(ProgramLanguage);
    for (const QString& language : languages) {
        QTranslator translator;
        if (language != QLatin1String(ProgramLanguage)) {
            ASSERT_TRUE(
                translator.load(QStringLiteral("klangvik_") + language, QStringLiteral(":/i18n")));
            QCoreApplication::installTranslator(&translator);
        }
        const FrmHuvud main([] { return 0.5; });
        for (const QMenu* menu : {menuOf(main, "mnuFile"), menuOf(main, "mnuHelp")})
            EXPECT_EQ(clashes(menu), QStringList()) << language.toStdString();
        QCoreApplication::removeTranslator(&translator);
    }
}

}  // namespace
