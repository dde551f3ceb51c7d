// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>
#include <deque>
#include <functional>
#include <vector>

#include "driver.h"
#include "frmhuvud.h"
#include "recorders.h"

namespace {

// Colours that note fills are compared against: black unanswered, green right, red wrong, and
// white for the blink's off phase.
const QColor Black(0, 0, 0), White(255, 255, 255), Green(0, 255, 0), Red(255, 0, 0);

// A random source whose numbers the test sets; 0.5 when nothing is queued.
struct ScriptedRandom {
    // The queue sits behind a shared_ptr so the lambda from source() reads the same queue that
    // note() and the tests push onto after the form has taken its copy.
    std::shared_ptr<std::deque<double>> queue = std::make_shared<std::deque<double>>();
    RandomSource source() const {
        return [q = queue] {
            // An empty queue yields 0.5, so unscripted draws still return a value; on the piano
            // 0.5 draws step 14.
            if (q->empty())
                return 0.5;
            const double v = q->front();
            q->pop_front();
            return v;
        };
    }
    // Queues one note: its step (piano range) and its sign draw.
    void note(int step, double signDraw = 0.9) {
        // Centres the draw in the step's 1/28 slice of the piano range: step 16 gives 16.5/28,
        // about 0.589, which maps back to step 16.
        queue->push_back((step + 0.5) / 28.0);
        // The default 0.9 is above the 0.1 and 0.3 sign draws these tests use, so this draw
        // neither raises nor lowers the note.
        queue->push_back(signDraw);
    }
};

class MainWindow : public ::testing::Test {
protected:
    ScriptedRandom random;
    // Declared after random, so random is already constructed when the form takes its source.
    FrmHuvud form{random.source()};

    void answerAll(bool correct) {
        for (int i = 0; i < 16; ++i)
            answerAs(form, correct);
    }
};

// The main window on a clock the test sets, keeping every answer it reports.
class ReadingTimes : public ::testing::Test {
protected:
    // Current time in ms, read by the form's clock; each case sets it before acting so reading
    // times come out as exact differences.
    qint64 now = 0;
    // The second callable is the clock; it captures this, so the form reads now as the test moves
    // it.
    FrmHuvud form{[] { return 0.5; }, [this] { return now; }};
    std::vector<AnswerRecord> answers;

    ReadingTimes() {
        // Records each answer the round reports, so each case reads its reading time from the last
        // record.
        QObject::connect(&form.round(), &Round::answerRecorded,
                         [this](const AnswerRecord& record) { answers.push_back(record); });
        form.show();
        form.NewExercise();
    }
};

}  // namespace

// Time with the pop-up menu or a submenu open is no reading time, and a
// choice that draws a new exercise times its first note from then.
TEST_F(ReadingTimes, TheMenuOpenIsNoReadingTime) {
    // Wraps a key click so it runs only when its step comes, after now has been set to that step's
    // time.
    const auto key = [](QWidget* widget, Qt::Key key) {
        return [widget, key] { QTest::keyClick(widget, key); };
    };
    const auto popUp = [this] { form.popUpMenu(); };
    struct Step {
        qint64 at;
        std::function<void()> action;
    };
    // Each case lists timed actions, an answer time and the expected reading time. In the first,
    // the menu is open from 1000 to 4000 and the answer comes at 4500: 4500 minus 3000 ms of open
    // menu gives 1500. In the third, choosing the G clef at 4000 starts a new exercise, so an
    // answer at 4800 reads 800. In the last, mnuFileSvaga keeps the notes, giving 4500 minus 3000.
    const struct {
        const char* name;
        std::vector<Step> steps;
        qint64 answeredAt, readingMs;
    } cases[] = {
        {"the menu held open 3 s",
         {{1000, popUp}, {4000, key(menuOf(form, "mnuFile"), Qt::Key_Escape)}},
         4500,
         1500},
        {"a submenu opened and left, then the menu closed",
         {{1000, popUp},
          {2000, key(menuOf(form, "mnuFile"), Qt::Key_K)},
          {3000, key(menuOf(form, "mnuFileClave"), Qt::Key_Escape)},
          {4000, [this] { menuOf(form, "mnuFile")->hide(); }}},
         4200,
         1200},
        {"a clef chosen in its submenu after 3 s: a new exercise",
         {{1000, popUp},
          {2000, key(menuOf(form, "mnuFile"), Qt::Key_K)},
          {4000, key(menuOf(form, "mnuFileClave"), Qt::Key_G)}},
         4800,
         800},
        {"weak notes chosen after 3 s: the same notes",
         {{1000, popUp}, {4000, key(menuOf(form, "mnuFile"), Qt::Key_O)}},
         4500,
         1500},
    };
    for (const auto& c : cases) {
        // Resets the clock before NewExercise so each case's first note is timed from 0.
        now = 0;
        form.NewExercise();
        for (const Step& step : c.steps) {
            now = step.at;
            step.action();
        }
        // Each case must end with both menus closed, so the answer below falls outside any menu
        // time.
        for (const QMenu* menu : {menuOf(form, "mnuFile"), menuOf(form, "mnuFileClave")})
            ASSERT_FALSE(menu->isVisible()) << c.name;
        now = c.answeredAt;
        answerAs(form, true);
        ASSERT_FALSE(answers.empty());
        EXPECT_EQ(answers.back().readingMs, c.readingMs) << c.name;
    }
    // The choices made in the cases persist: the G clef and mnuFileSvaga stay checked afterwards.
    EXPECT_TRUE(entry(form, "mnuFileClaveGKlav")->isChecked());
    EXPECT_TRUE(entry(form, "mnuFileSvaga")->isChecked());
}

// Checks the fixed pixel layout of the client area and its controls, and that the window has no
// frame.
TEST_F(MainWindow, ControlsStandAtTheirPlaces) {
    EXPECT_EQ(form.client()->size(), QSize(440, 254));
    EXPECT_EQ(pictureOf(form, "picMenu")->geometry(), QRect(4, 4, 80, 22));
    EXPECT_EQ(pictureOf(form, "picTitle")->geometry(), QRect(310, 1, 77, 17));
    EXPECT_EQ(pictureOf(form, "picHelp")->geometry(), QRect(417, 4, 19, 19));
    // Band boxes stack 16 px apart from y 40: band k sits at 40 + 16k, so band 5 sits at 120.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(bandOf(form, k)->geometry(), QRect(24, 40 + 16 * k, 13, 13));
    EXPECT_EQ(pictureOf(form, "ImageBoth")->geometry(), QRect(52, 44, 335, 91));
    EXPECT_EQ(pictureOf(form, "ImageGKlav")->geometry(), QRect(52, 44, 335, 57));
    // ImageFKlav starts at y 100, inside ImageBoth's 44 to 135 span and below ImageGKlav's 44 to
    // 101.
    EXPECT_EQ(pictureOf(form, "ImageFKlav")->geometry(), QRect(52, 100, 335, 35));
    EXPECT_EQ(noteNameBoxOf(form)->geometry(), QRect(52, 168, 65, 33));
    EXPECT_EQ(captionOf(form)->pos(), QPoint(132, 172));
    EXPECT_EQ(neckOf(form, 0)->geometry(), QRect(28, 148, 380, 100));
    // Shape1 covers the whole 440 by 254 client area.
    EXPECT_EQ(controlOf<RectShape>(form, "Shape1")->geometry(), QRect(0, 0, 440, 254));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
}

// At start: piano, both staves, no signs, all six bands checked and shown, and ImageBoth the only
// staff picture visible.
TEST_F(MainWindow, StartsInPianoModeWithTheGrandStaff) {
    EXPECT_TRUE(entry(form, "mnuFileInsPiano")->isChecked());
    EXPECT_FALSE(entry(form, "mnuFileInsGitarr")->isChecked());
    EXPECT_FALSE(entry(form, "mnuFileInsNotnamn")->isChecked());
    EXPECT_TRUE(entry(form, "mnuFileClaveBoth")->isChecked());
    EXPECT_FALSE(entry(form, "mnuFileClaveGKlav")->isChecked());
    EXPECT_FALSE(entry(form, "mnuFileClaveFKlav")->isChecked());
    EXPECT_FALSE(entry(form, "mnuFileForteckenKors")->isChecked());
    EXPECT_FALSE(entry(form, "mnuFileForteckenB")->isChecked());
    EXPECT_FALSE(entry(form, "mnuFileShowackord")->isChecked());
    EXPECT_TRUE(menuOf(form, "mnuFileFortecken")->menuAction()->isVisible());
    // The rotation entry is hidden in piano mode and starts unchecked.
    EXPECT_FALSE(entry(form, "mnuFileRotateGitarr")->isVisible());
    EXPECT_FALSE(entry(form, "mnuFileRotateGitarr")->isChecked());
    for (QCheckBox* box : bandsOf(form)) {
        EXPECT_TRUE(box->isChecked());
        EXPECT_FALSE(box->isHidden());
    }
    EXPECT_FALSE(pictureOf(form, "ImageBoth")->isHidden());
    EXPECT_TRUE(pictureOf(form, "ImageGKlav")->isHidden());
    EXPECT_TRUE(pictureOf(form, "ImageFKlav")->isHidden());
    EXPECT_TRUE(noteNameBoxOf(form)->isHidden());
    EXPECT_TRUE(captionOf(form)->isHidden());
    EXPECT_TRUE(neckOf(form, 0)->isHidden());
    EXPECT_TRUE(neckOf(form, 1)->isHidden());
}

TEST_F(MainWindow, MenuEntriesInOrderWithTheirCaptions) {
    // Separators are listed as "-", so the list also pins where the one separator sits.
    QStringList captions;
    for (QAction* a : menuOf(form, "mnuFile")->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(captions,
              (QStringList{"&Starta om", "Ackord&visaren", "&Instrument", "&Klaver", "&Förtecken",
                           "To&nart", "&Rotera gitarr", "S&tatistik", "S&para framsteg",
                           "Öva svaga t&oner", "&Ljud", "&Mikrofon", "&Dölj", "-", "&Avsluta"}));
    // Sound, the microphone and the additions are off at every start.
    for (QAction* addition : {entry(form, "mnuFileLjud"), entry(form, "mnuFileMikrofon"),
                              entry(form, "mnuFileStatistik"), entry(form, "mnuFileSpara"),
                              entry(form, "mnuFileSvaga")}) {
        // Each of these entries is checkable and starts unchecked.
        EXPECT_TRUE(addition->isCheckable());
        EXPECT_FALSE(addition->isChecked());
    }
    EXPECT_FALSE(form.options().soundWanted());
    EXPECT_FALSE(form.options().microphoneWanted());
    // Lists a submenu's action captions; a separator appears as empty text, as before the
    // random-key entry.
    auto texts = [](QMenu* menu) {
        QStringList list;
        for (QAction* a : menu->actions())
            list << a->text();
        return list;
    };
    EXPECT_EQ(texts(menuOf(form, "mnuFileInstrument")),
              (QStringList{"&Gitarr", "&Piano", "&Notnamn"}));
    EXPECT_EQ(texts(menuOf(form, "mnuFileClave")),
              (QStringList{"&Båda", "&G-Klav", "&F-Klav", "&Altklav", "&Tenorklav"}));
    // The keys listed first keep their letters; the others take one still free.
    EXPECT_EQ(
        texts(menuOf(form, "mnuFileTonart")),
        (QStringList{"&C-dur / a-moll", "&G-dur / e-moll", "&D-dur / h-moll", "&A-dur / fiss-moll",
                     "&E-dur / ciss-moll", "&H-dur / giss-moll", "F&iss-dur / diss-moll",
                     "Ciss-d&ur / aiss-moll", "&F-dur / d-moll", "&B-dur / g-moll",
                     "Ess-du&r / c-moll", "Ass-dur / f-&moll", "Dess-dur / b-m&oll",
                     "Gess-dur / ess-mo&ll", "Cess-dur / ass-moll", "", "&Slumpvis"}));
    // Key entry 0 starts checked and the random-key entry does not.
    EXPECT_TRUE(entry(form, "mnuFileTonart0")->isChecked());
    EXPECT_FALSE(entry(form, "mnuFileTonartSlump")->isChecked());
    EXPECT_EQ(texts(menuOf(form, "mnuFileFortecken")),
              (QStringList{"&Korsförtecken", "&B-Förtecken"}));
    // The help menu is never part of what the user can open.
    EXPECT_FALSE(
        menuOf(form, "mnuFile")->actions().contains(menuOf(form, "mnuHelp")->menuAction()));
    EXPECT_EQ(entry(form, "mnuHelpAbout")->text(), "&Om");
}

// With sharps and flats allowed, the queued draws make notes 0 to 3 C4 sharp, D4 flat, E6 and F2;
// later notes come from the 0.5 default.
TEST_F(MainWindow, NewExercisePlacesEveryNoteWithItsCodeAndSigns) {
    form.options().setSharps(true);
    form.options().setFlats(true);
    random.note(16, 0.1);  // C4 sharp
    random.note(15, 0.3);  // D4 flat
    random.note(0);        // E6
    random.note(27);       // F2
    form.NewExercise();

    // C sharp and D flat share code 14.5; E6 is 30 and F2 is 3.
    const PitchCode codes[] = {14.5, 14.5, 30, 3};
    const int steps[] = {16, 15, 0, 27};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(form.pitchOf(i), codes[i]) << i;
        // A note's top is 26 plus 4 px per step: step 16 sits at y 90 and step 0 at 26.
        EXPECT_EQ(noteOf(form, i)->geometry(), QRect(noteLeft(i), 4 * steps[i] + 26, 9, 9)) << i;
        EXPECT_EQ(noteOf(form, i)->fillColor(), Black);
    }
    EXPECT_FALSE(sharpOf(form, 0)->isHidden());
    EXPECT_TRUE(flatOf(form, 0)->isHidden());
    // The sharp's top stands 4 px above its note's top and the flat's 5 px above.
    EXPECT_EQ(sharpOf(form, 0)->pos(), QPoint(84, 4 * 16 + 26 - 4));
    EXPECT_TRUE(sharpOf(form, 1)->isHidden());
    EXPECT_FALSE(flatOf(form, 1)->isHidden());
    EXPECT_EQ(flatOf(form, 1)->pos(), QPoint(100, 4 * 15 + 26 - 5));
    EXPECT_EQ(sharpOf(form, 1)->text(), "#");
    EXPECT_EQ(flatOf(form, 1)->text(), "b");
    EXPECT_EQ(sharpOf(form, 0)->size(), QSize(9, 16));

    // Grand staff: middle C takes the line at 94, E6 three lines above the
    // staff, F2 none; each line 16 px across its note.
    EXPECT_EQ(ledgerLinesOf(form, 0), (std::vector<int>{94}));
    EXPECT_TRUE(ledgerLinesOf(form, 1).empty());
    EXPECT_EQ(ledgerLinesOf(form, 2), (std::vector<int>{30, 38, 46}));
    EXPECT_TRUE(ledgerLinesOf(form, 3).empty());
    // Every ledger stroke is level and its end points lie 15 px apart.
    for (const auto& stroke : staffOf(form).ledgerStrokes()) {
        EXPECT_EQ(stroke.to.x() - stroke.from.x(), 15);
        EXPECT_EQ(stroke.to.y(), stroke.from.y());
    }

    // A fresh exercise asks note 0 with no errors and starts the blink.
    EXPECT_EQ(form.noteIndex(), 0);
    EXPECT_EQ(form.errorCount(), 0);
    EXPECT_TRUE(staffOf(form).isNoteBlinking());
    EXPECT_EQ(captionOf(form)->text(), "Tryck på den bokstav som motsvarar rätt ton");
}

TEST_F(MainWindow, ANewExerciseClearsTheStrokesOfTheLast) {
    random.note(0);
    form.NewExercise();
    ASSERT_FALSE(staffOf(form).ledgerStrokes().empty());
    // Step 10 and the default draws at step 14 need no ledger lines, so any stroke left would
    // belong to the previous exercise's E6.
    random.note(10);
    entry(form, "mnuFileNew")->trigger();
    EXPECT_TRUE(staffOf(form).ledgerStrokes().empty());
}

// For an all-right and an all-wrong round, the box appears only on the sixteenth answer, and once
// it returns a new exercise has started.
TEST_F(MainWindow, ResultBoxAfterSixteenAnswersThenANewExercise) {
    struct Case {
        bool correct;
        const char* text;
    };
    for (const Case& c : {Case{true, "16/16"}, Case{false, "0/16"}}) {
        form.NewExercise();
        // The recorder's list is read below: empty after fifteen answers, one box after the
        // sixteenth.
        MessageBoxRecorder boxes;
        for (int i = 0; i < 15; ++i)
            answerAs(form, c.correct);
        EXPECT_EQ(noteOf(form, 14)->fillColor(), c.correct ? Green : Red);
        EXPECT_EQ(form.noteIndex(), 15);
        EXPECT_TRUE(boxes.boxes.empty());
        answerAs(form, c.correct);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].parent, &form);
        EXPECT_EQ(boxes.boxes[0].title, "Resultat");
        // The text is right answers over sixteen: 16/16 when all are right, 0/16 when all are
        // wrong.
        EXPECT_EQ(boxes.boxes[0].text, c.text);
        EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::None);
        // The box has been closed: sixteen new black notes.
        EXPECT_EQ(form.noteIndex(), 0);
        EXPECT_EQ(form.errorCount(), 0);
        for (CircleShape* note : notesOf(form))
            EXPECT_EQ(note->fillColor(), Black);
        EXPECT_TRUE(staffOf(form).isNoteBlinking());
    }
}

TEST_F(MainWindow, MixedAnswersAreCountedAndTheTimerStopsBeforeTheBox) {
    form.NewExercise();
    bool timerRanDuringBox = true;
    QString text;
    // The handler stands in for the box and records the blink state and the text at the moment the
    // box would show; the previous handler is restored afterwards.
    const MessageBoxHandler previous =
        setMessageBoxHandler([&](QWidget*, const QString&, const QString& t, MessageIcon) {
            timerRanDuringBox = staffOf(form).isNoteBlinking();
            text = t;
        });
    for (int i = 0; i < 16; ++i)
        answerAs(form, i % 5 != 0);  // wrong at 0, 5, 10, 15
    setMessageBoxHandler(previous);
    // Four wrong answers out of sixteen leave 12/16.
    EXPECT_EQ(text, "12/16");
    // The blink has already stopped when the result box is shown.
    EXPECT_FALSE(timerRanDuringBox);
}

// A restart mid-round, after five mixed answers, must reset the index, the errors and the colours
// without a result box.
TEST_F(MainWindow, RestartDropsTheExerciseWithoutAResult) {
    form.NewExercise();
    for (int i = 0; i < 5; ++i)
        answerAs(form, i % 2 == 0);
    entry(form, "mnuFileNew")->trigger();  // no box: the test main fails on any
    EXPECT_EQ(form.noteIndex(), 0);
    EXPECT_EQ(form.errorCount(), 0);
    for (CircleShape* note : notesOf(form))
        EXPECT_EQ(note->fillColor(), Black);
}

TEST_F(MainWindow, OnlyTheAskedNoteBlinks) {
    form.NewExercise();
    answerAs(form, true);
    answerAs(form, false);
    // After two answers note 2 is asked. Each timer tick toggles it: white on odd ticks, black on
    // even. Answered and unasked notes keep their colours.
    for (int tick = 1; tick <= 4; ++tick) {
        staffOf(form).timerNotBlink_Timer();
        EXPECT_EQ(noteOf(form, 2)->fillColor(), tick % 2 ? White : Black);
        EXPECT_EQ(noteOf(form, 0)->fillColor(), Green);
        EXPECT_EQ(noteOf(form, 1)->fillColor(), Red);
        EXPECT_EQ(noteOf(form, 3)->fillColor(), Black);
    }
    // A fifth tick leaves the asked note white; the answer must still paint it green.
    staffOf(form).timerNotBlink_Timer();  // white now
    answerAs(form, true);                 // answered while white
    EXPECT_EQ(noteOf(form, 2)->fillColor(), Green);
}

TEST_F(MainWindow, TheLastVisibleCheckedBandBoxStaysChecked) {
    form.show();
    // Bands 0 to 4 uncheck on a click; band 5 is then the last checked visible box, so its click
    // is refused.
    for (int k = 0; k < 5; ++k) {
        QTest::mouseClick(bandOf(form, k), Qt::LeftButton);
        EXPECT_FALSE(bandOf(form, k)->isChecked()) << k;
    }
    QTest::mouseClick(bandOf(form, 5), Qt::LeftButton);
    EXPECT_TRUE(bandOf(form, 5)->isChecked());
    // A click makes no new exercise.
    for (int k = 0; k < 5; ++k)
        bandOf(form, k)->setChecked(true);
    // A band click mid-round must neither redraw nor reset: the index stays 1 and note 0 keeps its
    // pitch.
    form.NewExercise();
    const PitchCode before = form.pitchOf(0);
    answerAs(form, true);
    QTest::mouseClick(bandOf(form, 0), Qt::LeftButton);
    EXPECT_EQ(form.noteIndex(), 1);
    EXPECT_EQ(form.pitchOf(0), before);
}

TEST_F(MainWindow, OnlyCheckedBandsAreDrawn) {
    for (int k : {0, 1, 2, 4, 5})
        bandOf(form, k)->setChecked(false);
    // A second window on a clock-seeded source gives varied draws. Only band 3 is checked: steps
    // 15 to 18, pitch codes 12 to 15. Every note after each clef redraw must stay in that span.
    FrmHuvud seeded(clockSeededRandom());
    for (int k : {0, 1, 2, 4, 5})
        bandOf(seeded, k)->setChecked(false);
    for (QAction* clef : {entry(seeded, "mnuFileClaveBoth"), entry(seeded, "mnuFileClaveGKlav"),
                          entry(seeded, "mnuFileClaveFKlav")}) {
        clef->trigger();
        for (int i = 0; i < 16; ++i) {
            EXPECT_GE(seeded.pitchOf(i), 12);
            EXPECT_LE(seeded.pitchOf(i), 15);
        }
    }
}

// Each clef entry shows only its picture, leaves one clef entry checked, starts a new exercise and
// places E6's ledger lines for its staff.
TEST_F(MainWindow, ClefCommandsShowTheirStaffAndRedraw) {
    struct Case {
        QAction* entry;
        QLabel* image;
        std::vector<int> linesForE6;
    };
    // Under the bass clef E6 takes every line from middle C's at 94 up.
    std::vector<int> bassLines;
    // From 30 to 94 in 8 px steps: nine lines.
    for (int y = 30; y <= 94; y += 8)
        bassLines.push_back(y);
    // The grand staff appears twice, so the last case triggers an entry that is already checked.
    const Case cases[] = {
        {entry(form, "mnuFileClaveFKlav"), pictureOf(form, "ImageFKlav"), bassLines},
        {entry(form, "mnuFileClaveGKlav"), pictureOf(form, "ImageGKlav"), {30, 38, 46}},
        {entry(form, "mnuFileClaveBoth"), pictureOf(form, "ImageBoth"), {30, 38, 46}},
        {entry(form, "mnuFileClaveBoth"), pictureOf(form, "ImageBoth"), {30, 38, 46}}};
    for (const Case& c : cases) {
        // An answer first moves the index off 0, so the later noteIndex check shows a new exercise
        // was started.
        answerAs(form, true);
        // Queues E6 as the new exercise's first note.
        random.note(0);
        c.entry->trigger();
        EXPECT_TRUE(c.entry->isChecked());
        for (const char* image : {"ImageBoth", "ImageGKlav", "ImageFKlav"})
            EXPECT_EQ(pictureOf(form, image)->isHidden(), pictureOf(form, image) != c.image);
        int checkedCount = 0;
        for (QAction* a : menuOf(form, "mnuFileClave")->actions())
            checkedCount += a->isChecked();
        EXPECT_EQ(checkedCount, 1);
        EXPECT_EQ(form.noteIndex(), 0);  // even the checked entry makes a new exercise
        EXPECT_EQ(ledgerLinesOf(form, 0), c.linesForE6);
    }
}

TEST_F(MainWindow, SignCommandsToggleAndRedraw) {
    // Each sign entry is toggled on and then off; turning it on also starts a new exercise, since
    // the index is back at 0 after an answer.
    for (QAction* entry : {entry(form, "mnuFileForteckenKors"), entry(form, "mnuFileForteckenB")}) {
        answerAs(form, true);
        entry->trigger();
        EXPECT_TRUE(entry->isChecked());
        EXPECT_EQ(form.noteIndex(), 0);
        entry->trigger();
        EXPECT_FALSE(entry->isChecked());
    }
}

TEST_F(MainWindow, MenuButtonOpensTheMenuAndHelpButtonAsksForAbout) {
    form.show();
    QSignalSpy about(entry(form, "mnuHelpAbout"), &QAction::triggered);
    // Clicking picHelp triggers mnuHelpAbout, even though that entry is not in the file menu.
    QTest::mouseClick(pictureOf(form, "picHelp"), Qt::LeftButton);
    EXPECT_EQ(about.count(), 1);
    QTest::mouseClick(pictureOf(form, "picMenu"), Qt::LeftButton);
    EXPECT_TRUE(menuOf(form, "mnuFile")->isVisible());
    menuOf(form, "mnuFile")->hide();
}

TEST_F(MainWindow, OnlyTheTitlePictureDragsTheWindow) {
    form.move(100, 100);
    form.show();
    // A drag from (5,5) to (40,30) on each of these surfaces must leave the window at (100,100);
    // the menu is hidden after each one because the press on picMenu can open it.
    for (QWidget* surface : {form.client(), static_cast<QWidget*>(pictureOf(form, "picMenu")),
                             static_cast<QWidget*>(pictureOf(form, "picHelp")),
                             static_cast<QWidget*>(pictureOf(form, "ImageBoth"))}) {
        QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(surface, QPoint(40, 30));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(40, 30));
        menuOf(form, "mnuFile")->hide();
        EXPECT_EQ(form.pos(), QPoint(100, 100)) << surface->metaObject()->className();
    }
}

// Whether the grand staff has a bar line at a column of the window: black
// between the treble staff's top two lines.
namespace {
// Grabs the grand staff picture and reads the pixel at window column x, row 58, shifted into the
// picture's own coordinates.
bool barLineAt(const FrmHuvud& form, int x) {
    QLabel* staff = pictureOf(form, "ImageBoth");
    const QImage drawn = staff->grab().toImage();
    return drawn.pixel(x - staff->x(), 58 - staff->y()) == qRgb(0, 0, 0);
}
}  // namespace

TEST_F(MainWindow, AKeyChosenStartsAnExerciseWithItsSignatureAndSpreadNotes) {
    // With flats on, the 0.3 sign draw can lower note 1's F5.
    form.options().setFlats(true);
    answerAs(form, true);
    random.note(6);       // F5: F sharp in G major
    random.note(6, 0.3);  // F5 lowered: the natural
    random.note(13);      // F4
    random.note(20);      // F3
    // Choosing mnuFileTonart1 starts a new exercise in key 1 and moves the notes right by
    // SharpAdvance to make room for the signature.
    entry(form, "mnuFileTonart1")->trigger();
    EXPECT_EQ(form.noteIndex(), 0);
    EXPECT_EQ(form.options().key(), Key{1});
    EXPECT_EQ(form.round().exercise().key(), Key{1});
    // Every F is F sharp in key 1 unless lowered: 24 is F5's natural, and 17.5 and 10.5 are F
    // sharp one and two octaves down.
    const PitchCode codes[] = {24.5, 24, 17.5, 10.5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(form.pitchOf(i), codes[i]) << i;
        EXPECT_EQ(noteOf(form, i)->x(), noteLeftAfter(SharpAdvance, i)) << i;
        // Music signs, not letters, in every key but C major.
        EXPECT_TRUE(sharpOf(form, i)->isHidden());
        EXPECT_TRUE(flatOf(form, i)->isHidden());
    }
    EXPECT_NE(noteOf(form, 0)->x(), noteLeft(0));
    // The bar lines stand where the signature leaves them.
    EXPECT_TRUE(barLineAt(form, barLineX(SharpAdvance, 0)));
    EXPECT_FALSE(barLineAt(form, barLineX(0, 0)));
    // Note 0 is named with its sharp and its asked state; note 1, the natural, is not yet asked
    // and has no state.
    EXPECT_EQ(noteOf(form, 0)->accessibleName(), "Ton 1 av 16: F♯5, frågas");
    EXPECT_EQ(noteOf(form, 1)->accessibleName(), "Ton 2 av 16: F5");
    EXPECT_TRUE(staffOf(form).accessibleName().contains("G-dur / e-moll"));
    // Note 0's F sharp is right, but the same answer for note 1, the natural, counts one error.
    form.round().answer(24.5);
    EXPECT_EQ(form.errorCount(), 0);
    form.round().answer(24.5);
    EXPECT_EQ(form.errorCount(), 1);

    // Back in C major every note stands where it always has.
    entry(form, "mnuFileTonart0")->trigger();
    // Returning to key 0 puts the notes back at noteLeft and the bar lines at their unshifted
    // columns.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(noteOf(form, i)->x(), noteLeft(i));
    EXPECT_TRUE(barLineAt(form, barLineX(0, 0)));
    EXPECT_FALSE(barLineAt(form, barLineX(SharpAdvance, 0)));
}

TEST_F(MainWindow, ARandomKeyIsDrawnForEveryExerciseUntilAKeyIsChosen) {
    // The draw lands in entry 2 of the fifteen keys. Entries 0 to 7 are keys 0 to 7 and entries 8
    // to 14 are keys -1 to -7, so 14.5/15 below gives entry 14, key -7.
    random.queue->push_back(2.5 / 15);  // D major
    entry(form, "mnuFileTonartSlump")->trigger();
    EXPECT_TRUE(entry(form, "mnuFileTonartSlump")->isChecked());
    EXPECT_EQ(form.round().exercise().key(), Key{2});
    EXPECT_TRUE(entry(form, "mnuFileTonart2")->isChecked());
    random.queue->push_back(14.5 / 15);  // C flat major
    // While the random-key entry stays checked, each new exercise draws a key and checks that
    // key's entry as well.
    form.NewExercise();
    EXPECT_EQ(form.round().exercise().key(), Key{-7});
    EXPECT_TRUE(entry(form, "mnuFileTonart14")->isChecked());
    EXPECT_TRUE(entry(form, "mnuFileTonartSlump")->isChecked());

    // Choosing entry 8 (key -1) unchecks random, so later exercises keep key -1.
    entry(form, "mnuFileTonart8")->trigger();
    EXPECT_FALSE(entry(form, "mnuFileTonartSlump")->isChecked());
    EXPECT_EQ(form.round().exercise().key(), Key{-1});
    form.NewExercise();
    EXPECT_EQ(form.round().exercise().key(), Key{-1});
}

TEST_F(MainWindow, CClefsShowTheirStaffWithNotesAtTheirHeights) {
    const struct {
        const char* entry;
        const char* image;
        std::vector<int> linesForE6;
    } cases[] = {{"mnuFileClaveAlt", "ImageAltklav", {30, 38, 46, 54, 62, 70}},
                 {"mnuFileClaveTenor", "ImageTenorklav", {30, 38, 46, 54, 62, 70, 78}}};
    for (const auto& c : cases) {
        random.note(0);
        entry(form, c.entry)->trigger();
        EXPECT_TRUE(entry(form, c.entry)->isChecked());
        EXPECT_EQ(form.options().clef(),
                  c.entry == std::string("mnuFileClaveAlt") ? ClefMode::Alto : ClefMode::Tenor);
        for (const char* image :
             {"ImageBoth", "ImageGKlav", "ImageFKlav", "ImageAltklav", "ImageTenorklav"})
            EXPECT_EQ(pictureOf(form, image)->isHidden(), std::string(image) != c.image) << image;
        // The C clefs leave note 0 at noteTop(0) and noteLeft(0); only the ledger lines differ.
        EXPECT_EQ(noteOf(form, 0)->y(), noteTop(0));
        EXPECT_EQ(noteOf(form, 0)->x(), noteLeft(0));
        EXPECT_EQ(ledgerLinesOf(form, 0), c.linesForE6);
    }
}

// The microphone's level meter shows in the top strip while the microphone is
// on, named for a screen reader, and nothing else of the window changes; off
// again, the window is as it was, pixel for pixel.
TEST_F(MainWindow, TheLevelMeterShowsOnlyWhileTheMicrophoneIsOnAndMovesNothing) {
    form.show();
    // Snapshot with the microphone off; every later image is compared against it pixel by pixel.
    const QImage before = form.grab().toImage();
    form.options().setMicrophoneWanted(true);
    // A nonzero level gives the meter something to draw, so changedInside can exceed 0.
    form.showMicrophoneLevel(0.8);
    const auto* meter = form.findChild<QWidget*>(QStringLiteral("MicrophoneLevel"));
    ASSERT_NE(meter, nullptr);
    EXPECT_TRUE(meter->isVisible());
    EXPECT_EQ(meter->accessibleName(), QStringLiteral("Mikrofonnivå"));
    // The meter's rectangle in window coordinates; each changed pixel is counted inside or outside
    // it.
    const QRect place(meter->mapTo(&form, QPoint()), meter->size());
    const QImage on = form.grab().toImage();
    ASSERT_EQ(on.size(), before.size());
    int changedInside = 0;
    int changedOutside = 0;
    for (int y = 0; y < on.height(); ++y)
        for (int x = 0; x < on.width(); ++x)
            if (on.pixel(x, y) != before.pixel(x, y))
                ++(place.contains(x, y) ? changedInside : changedOutside);
    EXPECT_GT(changedInside, 0);
    EXPECT_EQ(changedOutside, 0);
    // With the microphone off again the meter hides, and the whole window must match the snapshot.
    form.options().setMicrophoneWanted(false);
    EXPECT_FALSE(meter->isVisible());
    EXPECT_EQ(form.grab().toImage(), before);
}
