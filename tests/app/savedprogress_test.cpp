// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include "choicesfile.h"
#include "driver.h"
#include "frmhuvud.h"
#include "historyline.h"
#include "historyrounds.h"
#include "notenameentry.h"
#include "recorders.h"
#include "savedprogress.h"
#include "statisticsviewer.h"
#include "wiring.h"

namespace {

// Gives an empty array when the file cannot be opened, so a missing file and an empty one compare
// alike.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each history file starts with this. The fifth field, index 4, holds the answer, and tests
// compare whole files against it.
const QByteArray Header = "time,instrument,clef,asked,answered,correct,ms\n";

// The main window with the statistics and the saved progress over a history
// file in a folder of the test's own.
class SavedProgressTest : public ::testing::Test {
protected:
    // Declared before path, which is built from it; members are initialised in declaration order.
    QTemporaryDir folder;
    // The klangvik folder under the temporary one does not exist at first, so tests can check
    // whether saving made it.
    QString path = folder.filePath(QStringLiteral("klangvik/answers.csv"));
    MessageBoxRecorder boxes;
    QuestionRecorder questions;
    // The callable returns 0.5 on each call, so the notes drawn do not vary from one exercise to
    // the next.
    FrmHuvud form{[] { return 0.5; }};
    StatisticsViewer statistics{form};
    // Held by pointer so it is made in start(), after a test has written its files, and reset to
    // end the run.
    std::unique_ptr<SavedProgress> saved;

    // The statistics are wired before the first exercise is drawn, so each answer reaches them.
    SavedProgressTest() {
        wireStatistics(form, statistics);
        form.NewExercise();
    }

    // Tests that need an existing file write it before calling this, since restoring choices reads
    // what is there.
    void start() {
        saved = std::make_unique<SavedProgress>(form, path);
        wireSavedProgress(form, *saved, statistics);
        saved->restoreChoices();
    }

    // The spy is made before the call, so a loaded emitted at once is not lost. It waits up to
    // five seconds only while isLoading() still holds.
    void loadSaved() {
        QSignalSpy loaded(saved.get(), &SavedProgress::loaded);
        saved->loadSaved();
        if (saved->isLoading()) {
            ASSERT_TRUE(loaded.wait(5000));
        }
    }

    // Makes the klangvik folder first, as the path's parent is absent in a fresh temporary folder.
    // The file is written and closed when it leaves scope.
    void writeFile(const QByteArray& text) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

// A later start of the program over the same history file.
struct NextStart {
    // Each call returns the fractional part of n times a constant, so the 16 notes of one exercise
    // are not all drawn alike.
    FrmHuvud form{[n = 0]() mutable { return std::fmod(++n * 0.618034, 1.0); }};
    StatisticsViewer statistics{form};
    SavedProgress saved;

    // Unlike the fixture, choices are restored before NewExercise, so the first exercise is drawn
    // under them; ChoicesComeBackAtTheNextStartWhileSaving checks that.
    explicit NextStart(const QString& path) : saved(form, path) {
        wireStatistics(form, statistics);
        wireSavedProgress(form, saved, statistics);
        saved.restoreChoices();
        form.NewExercise();
    }

    void loadSaved() {
        QSignalSpy loaded(&saved, &SavedProgress::loaded);
        saved.loadSaved();
        if (saved.isLoading()) {
            ASSERT_TRUE(loaded.wait(5000));
        }
    }
};

// The program's own lines on standard error while it lives.
struct WarningRecorder {
    // Static because the handler is a lambda with no captures, turned into a function pointer that
    // cannot reach an instance.
    static inline QStringList lines;
    QtMessageHandler previous;
    // Only messages with the program's prefix are kept. Others are dropped, not passed to the
    // previous handler.
    WarningRecorder() {
        lines.clear();
        previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
                if (text.startsWith(QStringLiteral("klangvik: ")))
                    lines << text;
            });
    }
    // Puts the earlier handler back so later tests log as before.
    ~WarningRecorder() { qInstallMessageHandler(previous); }
};

// The choices of a start with nothing restored: piano, both clefs, no signs, no turned neck, no
// weak notes, no sound, and each band checked and shown.
void expectFirstStart(const FrmHuvud& form) {
    EXPECT_TRUE(entry(form, "mnuFileInsPiano")->isChecked());
    EXPECT_TRUE(entry(form, "mnuFileClaveBoth")->isChecked());
    for (QAction* unchecked : {entry(form, "mnuFileForteckenKors"),
                               entry(form, "mnuFileForteckenB"), entry(form, "mnuFileRotateGitarr"),
                               entry(form, "mnuFileSvaga"), entry(form, "mnuFileLjud")})
        EXPECT_FALSE(unchecked->isChecked()) << unchecked->text().toStdString();
    for (QCheckBox* band : bandsOf(form))
        EXPECT_TRUE(band->isChecked() && !band->isHidden());
}

}  // namespace

// Answers are kept in memory before saving is chosen. Choosing it writes only the header, then
// each later answer is appended as one line.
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
    // The text ends in a newline, so split gives an empty last element, counted as the end.
    ASSERT_EQ(lines.size(), 4);  // the header, two answers, the end
    EXPECT_TRUE(lines[1].contains(",piano,both,") && lines[1].contains(",1,")) << lines[1].data();
    EXPECT_TRUE(lines[2].contains(",0,")) << lines[2].data();
    EXPECT_TRUE(boxes.boxes.empty());
}

// Both the garbage line and the torn last line are skipped. The torn line stays in the file, and
// the next answer is written after a newline put in front of it.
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
    EXPECT_TRUE(contents(path).contains("2026-12-13T08:15:32.0\n")) << contents(path).data();
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(SavedProgressTest, StoppingAsksFirstAndNoKeepsEverything) {
    writeFile(Header);
    start();
    // No comes first while saving is on: saving and the file stay. Yes then turns saving off and
    // deletes the file, so each trigger asks once.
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

// A folder where the file should be gives one box naming the path and turns saving off, with no
// question. Later answers raise no further box.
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
    // Draws a new exercise and lists its pitches. With the constant source, equal lists show that
    // weak notes leave the draw alone while nothing has been missed.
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

// The counts include answers given before the window exists, since the figures live in the viewer,
// not the window.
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

// Every key typed with note names is an answer, saved by a name a spreadsheet
// shows: no byte of the file is a control character but the line ends.
TEST_F(SavedProgressTest, TypedKeysAreSavedByName) {
    start();
    entry(form, "mnuFileSpara")->trigger();
    form.options().chooseInstrument(Instrument::NoteNames);
    // From here the local entry hides the entry() helper, which is why the menu is triggered
    // first.
    NoteNameEntry entry(form);
    const struct {
        Qt::Key key;
        const char* saved;
    } keys[] = {{Qt::Key_Escape, "Esc"},   {Qt::Key_Backspace, "Backspace"},
                {Qt::Key_Return, "Enter"}, {Qt::Key_Enter, "Enter"},
                {Qt::Key_Space, "Space"},  {Qt::Key_C, "c"}};
    // Return and Enter are both expected to be saved as Enter.
    for (const auto& k : keys)
        QTest::keyClick(noteNameBoxOf(form), k.key);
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
    // Key_Return was saved as Enter and is expected to come back as a carriage return.
    EXPECT_EQ(read.records[2].typed, U'\r');
}

// The raw characters an older version wrote still load, and the statistics
// show them by name.
TEST_F(SavedProgressTest, OlderRawLinesLoadAndAreShownByName) {
    // The answer field holds a raw Escape, a carriage return in quotes that keep it within its
    // field, a backspace and a space.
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
    // The two Escape answers for G4 make one mix-up with a count of 2.
    EXPECT_EQ(mixUps, QStringList({"G4 Esc 2", "G4 Backspace 1", "G4 Enter 1", "G4 Space 1"}));
}

// With saving on, every choice is moved from its first-start value and band 1 is unchecked.
// Resetting saved ends the run, and the next start over the same path must bring all back but
// sound.
TEST_F(SavedProgressTest, ChoicesComeBackAtTheNextStartWhileSaving) {
    start();
    entry(form, "mnuFileSpara")->trigger();
    for (QAction* choice :
         {entry(form, "mnuFileInsGitarr"), entry(form, "mnuFileClaveFKlav"),
          entry(form, "mnuFileForteckenKors"), entry(form, "mnuFileRotateGitarr"),
          entry(form, "mnuFileSvaga"), entry(form, "mnuFileLjud"), entry(form, "mnuFileTonart2")})
        choice->trigger();
    bandOf(form, 1)->click();
    saved.reset();  // the program ends

    // Made before NextStart, so anything logged while restoring is caught; none is expected.
    const WarningRecorder warnings;
    NextStart next(path);
    const FrmHuvud& again = next.form;
    for (QAction* checked :
         {entry(again, "mnuFileSpara"), entry(again, "mnuFileInsGitarr"),
          entry(again, "mnuFileClaveFKlav"), entry(again, "mnuFileForteckenKors"),
          entry(again, "mnuFileRotateGitarr"), entry(again, "mnuFileSvaga"),
          entry(again, "mnuFileTonart2")})
        EXPECT_TRUE(checked->isChecked()) << checked->text().toStdString();
    EXPECT_EQ(next.form.round().exercise().key(), Key{2});  // D major
    EXPECT_FALSE(entry(again, "mnuFileForteckenB")->isChecked());
    EXPECT_FALSE(entry(again, "mnuFileLjud")->isChecked());  // silent at every start
    EXPECT_TRUE(pictureOf(again, "ImageFKlav")->isVisibleTo(&next.form));
    EXPECT_TRUE(neckOf(again, 0)->isVisibleTo(&next.form));  // the turned neck
    EXPECT_FALSE(bandOf(again, 1)->isChecked());
    EXPECT_TRUE(bandOf(again, 5)->isHidden());  // below the guitar's range
    // The exercise is drawn for them: on the neck, outside the unchecked band, no flats.
    EXPECT_TRUE(next.form.options().drawRules().sharps);
    for (int i = 0; i < NotesPerExercise; ++i) {
        const WrittenNote& note = next.form.round().exercise().note(i);
        const int band = bandOfStep(note.step);
        EXPECT_TRUE(band != 1 && band != 5) << note.step;
        EXPECT_NE(note.sign, Sign::Flat);
    }
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(warnings.lines.isEmpty()) << warnings.lines.join('\n').toStdString();
}

// With saving off nothing reaches the disk, not even the klangvik folder, so the next start is a
// first start.
TEST_F(SavedProgressTest, SavingOffEveryStartIsTheFirst) {
    start();
    for (QAction* choice : {entry(form, "mnuFileInsGitarr"), entry(form, "mnuFileClaveGKlav"),
                            entry(form, "mnuFileForteckenB"), entry(form, "mnuFileSvaga")})
        choice->trigger();
    bandOf(form, 2)->click();
    for (int i = 0; i < 3; ++i)
        answerAs(form, i != 1);
    saved.reset();
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("klangvik"))));

    NextStart next(path);
    expectFirstStart(next.form);
    EXPECT_FALSE(entry(next.form, "mnuFileSpara")->isChecked());
}

// A full round with saving on writes the rounds and choices files beside the history. Answering
// yes deletes all three, while this run keeps its choices.
TEST_F(SavedProgressTest, DeletingForgetsTheChoicesAndTheRounds) {
    start();
    entry(form, "mnuFileSpara")->trigger();
    entry(form, "mnuFileInsGitarr")->trigger();
    for (int i = 0; i < NotesPerExercise; ++i)
        answerAs(form, true);
    const QString rounds = roundsPathBeside(path), choices = choicesPathBeside(path);
    ASSERT_TRUE(QFile::exists(rounds));
    ASSERT_TRUE(QFile::exists(choices));

    questions.answer = true;
    entry(form, "mnuFileSpara")->trigger();
    for (const QString& file : {path, rounds, choices})
        EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
    EXPECT_TRUE(entry(form, "mnuFileInsGitarr")->isChecked());  // this run goes on as it is
    saved.reset();
    NextStart next(path);
    expectFirstStart(next.form);
}

// A torn choices file and an empty one each give the first-start choices and exactly one warning
// naming the file. Saving stays on because the history file exists.
TEST_F(SavedProgressTest, ChoicesThatCannotBeReadGiveTheFirstStartAndOneLine) {
    for (const QByteArray& text : {QByteArray("instrument=guitar\nclef=ba"), QByteArray()}) {
        writeFile(Header);
        QFile file(choicesPathBeside(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        const WarningRecorder warnings;
        NextStart next(path);
        expectFirstStart(next.form);
        EXPECT_TRUE(entry(next.form, "mnuFileSpara")->isChecked());
        ASSERT_EQ(warnings.lines.size(), 1);
        EXPECT_TRUE(warnings.lines[0].contains(file.fileName())) << warnings.lines[0].toStdString();
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// Saving starts after five answers, so only the last 11 of the first round are written. The second
// round, answers() 16 to 31, is the only whole one and the only line in the rounds file; the
// cut-short third adds one history line.
TEST_F(SavedProgressTest, WholeRoundsSavedAreMarked) {
    start();
    // Saving chosen in the middle of a round: that round is not all saved.
    for (int i = 0; i < 5; ++i)
        answerAs(form, true);
    entry(form, "mnuFileSpara")->trigger();
    for (int i = 5; i < NotesPerExercise; ++i)
        answerAs(form, true);
    for (int i = 0; i < NotesPerExercise; ++i)
        answerAs(form, i % 4 != 0);
    answerAs(form, true);  // and one of a round cut short
    const std::vector<AnswerRecord>& given = saved->answers();
    EXPECT_EQ(contents(roundsPathBeside(path)),
              RoundsHeader.toByteArray() + formatRoundLine({given[16].timeMs, given[31].timeMs}));
    EXPECT_EQ(contents(path).count('\n'), 1 + 11 + 16 + 1);
}

// Round r has its first r + 1 answers wrong, giving 15, 14 and 13 right. Only rounds 0 and 2 are
// marked, so the scores read 15, 13, then this run's 16.
TEST_F(SavedProgressTest, SavedRoundsComeBackBeforeThisRunsRounds) {
    // Three rounds of 15, 14 and 13 right, each note asked as the one before
    // was answered.
    std::vector<AnswerRecord> played;
    // Each answer's time is the one before plus its 900 ms, so the rounds follow on without a gap.
    qint64 time = 1'797'149'730'123;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < NotesPerExercise; ++i) {
            AnswerRecord a;
            a.asked = 14;
            a.correct = i > round;
            a.answered = a.correct ? 14 : 15;
            a.readingMs = 900;
            time += a.readingMs;
            a.timeMs = time;
            played.push_back(a);
        }
    }
    QByteArray history = Header;
    for (const AnswerRecord& a : played)
        history += formatHistoryLine(a);
    writeFile(history);
    // The second round is not marked, and its answers follow on from the
    // first round's without a break: it cannot be told apart.
    QFile rounds(roundsPathBeside(path));
    ASSERT_TRUE(rounds.open(QIODevice::WriteOnly));
    rounds.write(RoundsHeader.toByteArray() +
                 formatRoundLine({played[0].timeMs, played[15].timeMs}) +
                 formatRoundLine({played[32].timeMs, played[47].timeMs}));
    rounds.close();

    NextStart next(path);
    next.loadSaved();
    for (int i = 0; i < NotesPerExercise; ++i)
        answerAs(next.form, true);
    std::vector<int> scores;
    for (const RoundScore& r : next.statistics.statistics().rounds())
        scores.push_back(r.score);
    EXPECT_EQ(scores, (std::vector<int>{15, 13, 16}));
    const std::vector<AnswerRecord>& known = next.saved.answers();
    ASSERT_EQ(known.size(), 4u * NotesPerExercise);
    for (size_t i = 0; i < known.size(); ++i)
        EXPECT_EQ(known[i].noteIndex, i / 16 == 1 ? -1 : int(i % 16)) << i;
}
