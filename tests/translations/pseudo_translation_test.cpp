// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text twice as long as written: each window the texts reach still shows
// them whole. The pictures of the windows are saved for a look.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include "chordfile.h"
#include "driver.h"
#include "fonts.h"
#include "frmackord.h"
#include "frmhelp.h"
#include "frmhuvud.h"
#include "frmstatistik.h"
#include "learner.h"
#include "messagebox.h"
#include "soundtexts.h"

// Lets GoogleTest print texts in its failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The texts of a window that do not show whole: a label or button smaller
// than its text, one reaching beyond the window, or one with a sibling
// control or picture standing over its text (the lines and frames drawn over
// a window are meant to be seen with what lies below).
QStringList cutOffTexts(const QWidget* window) {
    QStringList cut;
    const auto check = [&](QWidget* w, const QString& text, QSize needed) {
        if (!w->isVisibleTo(window) || text.isEmpty())
            return;
        const QRect textRect(w->pos(), needed);
        bool covered = false;
        const QObjectList& siblings = w->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            covered =
                covered ||
                (above && above->isVisibleTo(window) &&
                 (qobject_cast<const QLabel*>(above) || above->focusPolicy() != Qt::NoFocus) &&
                 above->geometry().intersects(textRect));
        }
        const QRect inWindow(w->mapTo(window, QPoint()), needed);
        if (needed.width() > w->width() || needed.height() > w->height() || covered ||
            !window->rect().contains(inWindow))
            cut << text;
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const int width = label->width();
        check(label, label->text(),
              label->wordWrap()
                  ? QSize(width, textSize(label->font(), label->text(), width, true).height())
                  : label->sizeHint());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        check(button, button->text(), button->sizeHint());
    return cut;
}

void saveScreenshot(QWidget* window, const QString& name) {
    QDir().mkpath(KLANGVIK_SCREENSHOTS);
    window->grab().save(QDir(KLANGVIK_SCREENSHOTS).filePath(name + QStringLiteral(".png")));
}

class PseudoTranslation : public testing::Test {
protected:
    PseudoTranslation() {
        EXPECT_TRUE(m_translator.load(QStringLiteral(KLANGVIK_PSEUDO_QM)));
        QCoreApplication::installTranslator(&m_translator);
    }
    ~PseudoTranslation() override { QCoreApplication::removeTranslator(&m_translator); }

    FrmHuvud main{[] { return 0.5; }};

private:
    QTranslator m_translator;
};

TEST_F(PseudoTranslation, TheTranslationDoublesTheTexts) {
    EXPECT_EQ(FrmHelp::tr("Om Klangvik %1"), QStringLiteral("Om Klangvik %1Om Klangvik %1"));
}

TEST_F(PseudoTranslation, AboutWindow) {
    qint16 lineAngle = 0;
    FrmHelp help(lineAngle);
    help.show();
    help.startOpening();
    while (help.isOpening())
        help.TimerLoad_Timer();
    while (help.isTyping())
        help.Timer2_Timer();
    saveScreenshot(&help, QStringLiteral("about"));
    EXPECT_EQ(cutOffTexts(&help), QStringList());
}

TEST_F(PseudoTranslation, ChordViewerWithoutAChordOfTheKey) {
    QTemporaryDir folder;
    QFile chords(folder.filePath(modAckord::ChordFileName));
    ASSERT_TRUE(chords.open(QIODevice::WriteOnly));
    chords.write("C,2x32010\r\n");
    chords.close();
    main.show();
    FrmAckord viewer(chords.fileName());
    viewer.Form_Load(main, &main);
    while (viewer.isOpening())
        viewer.TimerLoad_Timer();
    saveScreenshot(&viewer, QStringLiteral("chord-viewer"));
    EXPECT_EQ(cutOffTexts(&viewer), QStringList());
}

TEST_F(PseudoTranslation, MainWindowWithItsMenu) {
    main.options().chooseInstrument(Instrument::NoteNames);
    main.show();
    saveScreenshot(&main, QStringLiteral("main"));
    EXPECT_EQ(cutOffTexts(&main), QStringList());
    for (QMenu* menu : {menuOf(main, "mnuFile"), menuOf(main, "mnuFileInstrument"),
                        menuOf(main, "mnuFileClave"), menuOf(main, "mnuFileFortecken")}) {
        menu->popup(main.mapToGlobal(QPoint(0, 0)));
        saveScreenshot(menu, menu->title().remove(u'&'));
        menu->hide();
    }
}

TEST_F(PseudoTranslation, Boxes) {
    main.show();
    const QString longPath = QStringLiteral("/home/someone/a folder/ackord.dat");
    const std::pair<QString, QString> boxes[] = {
        {QStringLiteral("Klangvik"), modAckord::readChordFile(longPath, {})},
        {soundtexts::BoxTitle(),
         soundtexts::NoSoundFont().arg(QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"))},
        {soundtexts::BoxTitle(), soundtexts::OutputLost()},
    };
    // The real boxes, each closed once it has been looked at.
    const MessageBoxHandler recorder = setMessageBoxHandler({});
    int shown = 0;
    for (const auto& [title, text] : boxes) {
        QTimer::singleShot(0, [&, title = title] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), title);
            saveScreenshot(box, QStringLiteral("box-%1").arg(++shown));
            EXPECT_EQ(cutOffTexts(box), QStringList());
            box->close();
        });
        showMessageBox(&main, title, text, MessageIcon::Critical);
    }
    setMessageBoxHandler(recorder);
    EXPECT_EQ(shown, 3);
}

TEST_F(PseudoTranslation, StatisticsWindow) {
    Statistics empty, learner;
    learner.add(learnerAnswers(14));
    // Before any answer; with answers; with the pointer on a note (A2), whose
    // figures are the longest text.
    const struct {
        const Statistics& statistics;
        const char* name;
        bool pointed;
    } cases[] = {
        {empty, "statistics-empty", false},
        {learner, "statistics", false},
        {learner, "statistics-pointed", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrmStatistik window(c.statistics);
        window.setWidth(StatisticsOpenWidth);
        if (c.pointed) {
            const QPointF at = heatNoteRect(*placeOf(5, Sign::None)).center();
            QMouseEvent move(QEvent::MouseMove, at, window.picNoter->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window.picNoter, &move);
            ASSERT_TRUE(window.picNoter->pointedNote());
        }
        saveScreenshot(&window, QString::fromLatin1(c.name));
        EXPECT_EQ(cutOffTexts(&window), QStringList());
        // the legend below the bars, which the chart draws itself
        EXPECT_LE(window.picOmgangar->minimumSizeHint().width(), window.picOmgangar->width());
    }
}

}  // namespace
