// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "answer_as.h"
#include "frmhuvud.h"
#include "historyline.h"
#include "notenameentry.h"
#include "recorders.h"
#include "savedprogress.h"
#include "statisticsviewer.h"

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray Header = "time,instrument,clef,asked,answered,correct,ms\n";

// The main window with the statistics and the saved progress over a history
// file in a folder of the test's own.
class SavedProgressTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("klangvik/answers.csv"));
    MessageBoxRecorder boxes;
    QuestionRecorder questions;
    FrmHuvud form{[] { return 0.5; }};
    StatisticsViewer statistics{form};
    std::unique_ptr<SavedProgress> saved;

    SavedProgressTest() { form.NewExercise(); }

    void start() { saved = std::make_unique<SavedProgress>(form, statistics, path); }

    void loadSaved() {
        QSignalSpy loaded(saved.get(), &SavedProgress::loaded);
        saved->loadSaved();
        if (saved->isLoading()) {
            ASSERT_TRUE(loaded.wait(5000));
        }
    }

    void writeFile(const QByteArray& text) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

}  // namespace

TEST_F(SavedProgressTest, NothingIsWrittenUntilSavingIsChosen) {
    start();
    EXPECT_FALSE(form.mnuFileSpara->isChecked());
    for (int i = 0; i < 3; ++i)
        answerAs(form, true);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(path).path()));
    EXPECT_EQ(saved->answers().size(), 3u);

    form.mnuFileSpara->trigger();
    EXPECT_TRUE(form.mnuFileSpara->isChecked());
    EXPECT_EQ(contents(path), Header);
    answerAs(form, true);
    answerAs(form, false);
    const QList<QByteArray> lines = contents(path).split('\n');
    ASSERT_EQ(lines.size(), 4);  // the header, two answers, the end
    EXPECT_TRUE(lines[1].contains(",piano,both,") && lines[1].contains(",1,")) << lines[1].data();
    EXPECT_TRUE(lines[2].contains(",0,")) << lines[2].data();
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(SavedProgressTest, AnExistingFileIsTheSettingAndItsAnswersAreShown) {
    writeFile(Header +
              "2026-12-13T08:15:30.123Z,piano,both,G4,A4,0,1200\n"
              "2026-12-13T08:15:31.000Z,guitar,treble,G4,G4,1,800\n"
              "garbage\n"
              "2026-12-13T08:15:32.0");  // a torn last line
    start();
    EXPECT_TRUE(form.mnuFileSpara->isChecked());
    loadSaved();
    EXPECT_EQ(saved->answers().size(), 2u);
    EXPECT_EQ(saved->skippedLines(), 2);
    EXPECT_EQ(statistics.statistics().answerCount(), 2);
    // This run's answers follow the saved ones, on a line of their own.
    answerAs(form, true);
    EXPECT_EQ(saved->answers().size(), 3u);
    EXPECT_TRUE(contents(path).contains("2026-12-13T08:15:32.0\n")) << contents(path).data();
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(SavedProgressTest, StoppingAsksFirstAndNoKeepsEverything) {
    writeFile(Header);
    start();
    for (const bool yes : {false, true}) {
        questions.answer = yes;
        form.mnuFileSpara->trigger();
        ASSERT_FALSE(questions.questions.empty());
        EXPECT_EQ(questions.questions.back(),
                  QStringLiteral("Sluta spara och radera dina sparade framsteg?"));
        EXPECT_EQ(form.mnuFileSpara->isChecked(), !yes);
        EXPECT_EQ(QFile::exists(path), !yes);
    }
    EXPECT_EQ(questions.questions.size(), 2u);
}

TEST_F(SavedProgressTest, AFolderInTheFilesPlaceGivesOneBoxAndSavingGoesOff) {
    QDir().mkpath(path);
    start();
    EXPECT_TRUE(form.mnuFileSpara->isChecked());
    loadSaved();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Klangvik"));
    EXPECT_TRUE(boxes.boxes[0].text.contains(path)) << boxes.boxes[0].text.toStdString();
    EXPECT_FALSE(form.mnuFileSpara->isChecked());
    EXPECT_TRUE(questions.questions.empty());
    EXPECT_TRUE(QFileInfo(path).isDir());  // nothing deleted
    answerAs(form, true);                  // the drill goes on
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(SavedProgressTest, WeakNotesChangeOnlyTheDrawWhileChosen) {
    start();
    const auto notes = [this] {
        form.NewExercise();
        std::vector<PitchCode> pitches;
        for (int i = 0; i < NotesPerExercise; ++i)
            pitches.push_back(form.pitchOf(i));
        return pitches;
    };
    const std::vector<PitchCode> plain = notes();
    form.mnuFileSvaga->trigger();
    EXPECT_TRUE(form.mnuFileSvaga->isChecked());
    // With nothing missed yet the weak draw is the plain one.
    EXPECT_EQ(notes(), plain);
    form.mnuFileSvaga->trigger();
    EXPECT_EQ(notes(), plain);
}

TEST_F(SavedProgressTest, TheStatisticsWindowFollowsItsEntryAndCountsEveryAnswer) {
    start();
    answerAs(form, true);
    answerAs(form, false);
    EXPECT_EQ(statistics.statistics().answerCount(), 2);
    EXPECT_EQ(statistics.frmStatistik(), nullptr);  // built only when chosen
    form.mnuFileStatistik->trigger();
    ASSERT_NE(statistics.frmStatistik(), nullptr);
    // Closed by the window manager, the window takes its mark with it.
    emit statistics.frmStatistik()->closeRequested();
    EXPECT_FALSE(form.mnuFileStatistik->isChecked());
}

// Every key typed with note names is an answer, saved by a name a spreadsheet
// shows: no byte of the file is a control character but the line ends.
TEST_F(SavedProgressTest, TypedKeysAreSavedByName) {
    start();
    form.mnuFileSpara->trigger();
    form.arrangeFor(Instrument::NoteNames);
    NoteNameEntry entry(form);
    const struct {
        Qt::Key key;
        const char* saved;
    } keys[] = {{Qt::Key_Escape, "Esc"},   {Qt::Key_Backspace, "Backspace"},
                {Qt::Key_Return, "Enter"}, {Qt::Key_Enter, "Enter"},
                {Qt::Key_Space, "Space"},  {Qt::Key_C, "c"}};
    for (const auto& k : keys)
        QTest::keyClick(form.txtNotnamn, k.key);
    const QByteArray file = contents(path);
    const QList<QByteArray> lines = file.split('\n');
    ASSERT_EQ(lines.size(), std::size(keys) + 2) << file.data();  // the header and the end
    for (size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(lines[i + 1].split(',').value(4), keys[i].saved) << lines[i + 1].data();
    for (const char byte : file)
        EXPECT_TRUE(uchar(byte) >= 0x20 || byte == '\n') << int(byte);

    // Read back, they are the keys again.
    HistoryRead read;
    readHistoryLines(file, true, read);
    ASSERT_EQ(read.records.size(), std::size(keys));
    EXPECT_EQ(read.records[0].typed, U'\x1b');
    EXPECT_EQ(read.records[2].typed, U'\r');
}

// The raw characters an older version wrote still load, and the statistics
// show them by name.
TEST_F(SavedProgressTest, OlderRawLinesLoadAndAreShownByName) {
    writeFile(Header +
              "2026-12-13T08:15:30.123Z,names,both,G4,\x1b,0,1200\n"
              "2026-12-13T08:15:31.000Z,names,both,G4,\"\r\",0,800\n"
              "2026-12-13T08:15:32.000Z,names,both,G4,\b,0,900\n"
              "2026-12-13T08:15:33.000Z,names,both,G4, ,0,700\n"
              "2026-12-13T08:15:34.000Z,names,both,G4,\x1b,0,600\n");
    start();
    loadSaved();
    EXPECT_EQ(saved->answers().size(), 5u);
    EXPECT_EQ(saved->skippedLines(), 0);
    QStringList mixUps;
    for (const Confusion& c : statistics.statistics().confusions(10))
        mixUps << QStringLiteral("%1 %2 %3").arg(pitchName(c.asked), c.answered).arg(c.count);
    EXPECT_EQ(mixUps, QStringList({"G4 Esc 2", "G4 Backspace 1", "G4 Enter 1", "G4 Space 1"}));
}
