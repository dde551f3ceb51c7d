// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The title pictures of the chord viewer and the statistics window show
// their word in the user's language.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "assets.h"
#include "frmackord.h"
#include "frmstatistik.h"
#include "language.h"

namespace {

// Each case installs that language's translation, unless it is the program's own, makes both
// windows under it, and compares their title pictures with the assets named for that language.
TEST(TitlePictures, InTheTranslationsLanguage) {
    const struct {
        const char* language;
        const char* chords;
        const char* statistics;
    } cases[] = {
        {"sv", "ackord_title.png", "statistik_title.png"},
        {"en", "chords_title.png", "statistics_title.png"},
    };
    const Statistics statistics;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        QTranslator translator;
        // For the program's own language no translator is loaded or installed, so the windows show
        // their untranslated pictures.
        if (QLatin1String(c.language) != QLatin1String(ProgramLanguage)) {
            ASSERT_TRUE(translator.load(QStringLiteral("klangvik_") + c.language,
                                        QStringLiteral(":/i18n")));
            QCoreApplication::installTranslator(&translator);
        }
        // Each window is a temporary that is read while the translator is still installed; the
        // images are kept after it is gone.
        const QImage chords = FrmAckord(QString()).picTitle->pixmap().toImage();
        const QImage title = FrmStatistik(statistics).picTitle->pixmap().toImage();
        QCoreApplication::removeTranslator(&translator);
        EXPECT_EQ(chords, assetPixmap(c.chords).toImage());
        EXPECT_EQ(title, assetPixmap(c.statistics).toImage());
        // Two null images compare equal, so this rules out the window and the asset both lacking a
        // picture.
        EXPECT_FALSE(title.isNull());
    }
}

}  // namespace
