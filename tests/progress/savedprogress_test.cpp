// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "driver.h"
#include "frmhuvud.h"
#include "recorders.h"
#include "savedprogress.h"
#include "statisticsviewer.h"

namespace {

// Reads the whole file, or gives an empty array when it cannot be opened, so a missing file
// compares as empty instead of failing the test.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The column row that heads the history file; right after saving is switched on the file must hold
// exactly this line and nothing more.
const QByteArray Header = "time,instrument,clef,asked,answered,correct,ms\n";

// The main window with the statistics and the saved progress over a history
// file in a folder of the test's own.
class SavedProgressTest : public ::testing::Test {
protected:
    // Declared before path because members are built in declaration order, and filePath needs the
    // folder to exist already. The klangvik subfolder is not created here, so a test can check
    // that it is still absent.
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("klangvik/answers.csv"));
    MessageBoxRecorder boxes;
    QuestionRecorder questions;
    FrmHuvud form{[] { return 0.5; }};
    StatisticsViewer statistics{form};
    // Held by pointer so each test decides when it is built through start(), after writeFile has
    // laid down any history the construction should find.
    std::unique_ptr<SavedProgress> saved;

    // Starts an exercise so the form has notes ready before a test answers anything.
    SavedProgressTest() { form.NewExercise(); }

    void start() { saved = std::make_unique<SavedProgress>(form, statistics, path); }

    // The spy is set up before loadSaved so that a loaded signal is not missed. The test waits up
    // to 5000 ms only when loading goes on after the call returns. A failed ASSERT here returns
    // only from this helper, not from the test.
    void loadSaved() {
        QSignalSpy loaded(saved.get(), &SavedProgress::loaded);
        saved->loadSaved();
        if (saved->isLoading()) {
            ASSERT_TRUE(loaded.wait(5000));
        }
    }

    // Creates the klangvik folder first, because the file cannot be opened inside a folder that
    // does not exist. The QFile closes when it goes out of scope, so the bytes are on disk before
    // start() reads them.
    void writeFile(const QByteArray& text) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

}  // namespace

// Answers given before saving is chosen stay in memory only: three are counted, but not even the
// folder exists. Switching saving on writes just the header, so those three never reach the file.
TEST_F(SavedProgressTest, NothingIsWrittenUntilSavingIsChosen) {
    start();
    EXPECT_FALSE(entry(form, "mnuFileSpara")->isChecked());
    for (int i = 0; i < 3; ++i)
        answerAs(form, true);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(path).path()));
    EXPECT_EQ(saved->answers().size(), 3u);

    entry(form, "mnuFileSpara")->trigger();
    EXPECT_TRUE(entry(form, "mnuFileSpara")->isChecked());
    EXPECT_EQ(contents(path), Header);
    answerAs(form, true);
    answerAs(form, false);
    const QList<QByteArray> lines = contents(path).split('\n');
    // Splitting "header\nrow\nrow\n" on '\n' gives four parts; the last is the empty text after
    // the final newline.
    ASSERT_EQ(lines.size(), 4);  // the header, two answers, the end
    EXPECT_TRUE(lines[1].contains(",piano,both,") && lines[1].contains(",1,")) << lines[1].data();
    EXPECT_TRUE(lines[2].contains(",0,")) << lines[2].data();
    EXPECT_TRUE(boxes.boxes.empty());
}

// Of the four lines after the header, two parse; the garbage line and the torn last line make
// skippedLines 2. Only the parsed answers reach the statistics.
TEST_F(SavedProgressTest, AnExistingFileIsTheSettingAndItsAnswersAreShown) {
    writeFile(Header +
              "2026-12-13T08:15:30.123Z,piano,both,G4,A4,0,1200\n"
              "2026-12-13T08:15:31.000Z,guitar,treble,G4,G4,1,800\n"
              "garbage\n"
              "2026-12-13T08:15:32.0");  // a torn last line
    start();
    EXPECT_TRUE(entry(form, "mnuFileSpara")->isChecked());
    loadSaved();
    EXPECT_EQ(saved->answers().size(), 2u);
    EXPECT_EQ(saved->skippedLines(), 2);
    EXPECT_EQ(statistics.statistics().answerCount(), 2);
    // This run's answers follow the saved ones, on a line of their own.
    answerAs(form, true);
    EXPECT_EQ(saved->answers().size(), 3u);
    // The torn fragment now ends in a newline, so the new answer did not get glued onto it.
    EXPECT_TRUE(contents(path).contains("2026-12-13T08:15:32.0\n")) << contents(path).data();
    EXPECT_TRUE(boxes.boxes.empty());
}

// The first pass answers no, which keeps the entry checked and the file in place. The second
// answers yes, which unchecks the entry and deletes the file. Each trigger asks once, so two
// questions in all.
TEST_F(SavedProgressTest, StoppingAsksFirstAndNoKeepsEverything) {
    writeFile(Header);
    start();
    for (const bool yes : {false, true}) {
        questions.answer = yes;
        entry(form, "mnuFileSpara")->trigger();
        ASSERT_FALSE(questions.questions.empty());
        EXPECT_EQ(questions.questions.back(),
                  QStringLiteral("Sluta spara och radera dina sparade framsteg?"));
        EXPECT_EQ(entry(form, "mnuFileSpara")->isChecked(), !yes);
        EXPECT_EQ(QFile::exists(path), !yes);
    }
    EXPECT_EQ(questions.questions.size(), 2u);
}

// A folder stands where the file should be. Saving still starts out checked, but loading fails
// with a single box titled Klangvik that names the path. Saving then goes off without asking,
// nothing is removed, and later answers raise no further box.
TEST_F(SavedProgressTest, AFolderInTheFilesPlaceGivesOneBoxAndSavingGoesOff) {
    QDir().mkpath(path);
    start();
    EXPECT_TRUE(entry(form, "mnuFileSpara")->isChecked());
    loadSaved();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Klangvik"));
    EXPECT_TRUE(boxes.boxes[0].text.contains(path)) << boxes.boxes[0].text.toStdString();
    EXPECT_FALSE(entry(form, "mnuFileSpara")->isChecked());
    EXPECT_TRUE(questions.questions.empty());
    EXPECT_TRUE(QFileInfo(path).isDir());  // nothing deleted
    answerAs(form, true);                  // the drill goes on
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(SavedProgressTest, WeakNotesChangeOnlyTheDrawWhileChosen) {
    start();
    // Each call starts a new exercise and collects its NotesPerExercise pitches. The form's
    // callable returns 0.5 on every call, so two draws can be compared directly.
    const auto notes = [this] {
        form.NewExercise();
        std::vector<PitchCode> pitches;
        for (int i = 0; i < NotesPerExercise; ++i)
            pitches.push_back(form.pitchOf(i));
        return pitches;
    };
    const std::vector<PitchCode> plain = notes();
    entry(form, "mnuFileSvaga")->trigger();
    EXPECT_TRUE(entry(form, "mnuFileSvaga")->isChecked());
    // With nothing missed yet the weak draw is the plain one.
    EXPECT_EQ(notes(), plain);
    entry(form, "mnuFileSvaga")->trigger();
    EXPECT_EQ(notes(), plain);
}

// The statistics count answers even before their window exists; the window is built only on the
// first trigger.
TEST_F(SavedProgressTest, TheStatisticsWindowFollowsItsEntryAndCountsEveryAnswer) {
    start();
    answerAs(form, true);
    answerAs(form, false);
    EXPECT_EQ(statistics.statistics().answerCount(), 2);
    EXPECT_EQ(statistics.frmStatistik(), nullptr);  // built only when chosen
    entry(form, "mnuFileStatistik")->trigger();
    ASSERT_NE(statistics.frmStatistik(), nullptr);
    // Closed by the window manager, the window takes its mark with it.
    emit statistics.frmStatistik()->closeRequested();
    EXPECT_FALSE(entry(form, "mnuFileStatistik")->isChecked());
}
