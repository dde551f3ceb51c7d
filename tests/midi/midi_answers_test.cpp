// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The MIDI keyboard answering in the program's own windows, against a JACK
// server on its dummy driver: its keys turn the notes green or red as clicks
// on the piano or the guitar neck would, and a key held down shows pressed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <initializer_list>

#include "chordviewer.h"
#include "companionrules.h"
#include "driver.h"
#include "frmhuvud.h"
#include "instruments.h"
#include "jack_fixture.h"
#include "messagebox.h"
#include "midianswers.h"
#include "midiinput.h"
#include "windowshell.h"
#include "wiring.h"

namespace {

const QColor Black(0, 0, 0), Green(0, 255, 0), Red(255, 0, 0);

// The real boxes, with their own event loops, while it lives.
struct RealBoxes {
    MessageBoxHandler previous = setMessageBoxHandler({});
    ~RealBoxes() { setMessageBoxHandler(previous); }
};

// Runs inBox once a box is open, then closes it with its OK button.
void whenABoxOpens(const std::function<void()>& inBox) {
    auto* watch = new QTimer;
    watch->setInterval(20);
    QObject::connect(watch, &QTimer::timeout, [watch, inBox] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        watch->stop();
        watch->deleteLater();
        inBox();
        box->button(QMessageBox::Ok)->click();
    });
    watch->start();
}

// MIDI notes and the pitch codes they stand for.
constexpr int MiddleC = 60, CSharp4 = 61, A4 = 69, ASharp4 = 70, C2 = 36;
constexpr PitchCode MiddleCCode = 14, A4Code = 19;

class MidiAnswersJack : public ::testing::Test {
protected:
    // The main window opened and, in piano mode, the keyboard below it.
    void SetUp() override {
        ASSERT_TRUE(jack.waitUntilUp()) << "jackd did not come up";
        shell.startOpening();
        form.show();
        while (shell.isOpening())
            shell.TimerLoad_Timer();
        while (keyboard()->isOpening())
            keyboard()->TimerLoad_Timer();
    }

    MidiAnswersJack() {
        shell.addCompanion(instruments.piano(), keyboardRule(form.options()));
        shell.addCompanion(chords, chordViewerRule(form.options()));
        wireInstruments(form, instruments);
        wireChordViewer(form, chords);
        wireShell(form, shell);
        wireMidi(form, input, answers);
    }

    void start() {
        QSignalSpy ready(&input, &MidiInput::ready);
        input.start();
        ASSERT_TRUE(ready.wait(WaitMilliseconds));
    }

    FrmKlavier* keyboard() { return instruments.piano().frmKlavier(); }

    // The notes from the one being asked onwards get these pitch codes.
    void ask(std::initializer_list<PitchCode> codes) {
        int note = form.noteIndex();
        for (PitchCode code : codes)
            form.setPitchForTest(note++, code);
    }

    // Presses and releases a key; true once both have reached the program.
    bool play(Keyboard& keys, int note) {
        QSignalSpy released(&input, &MidiInput::noteReleased);
        keys.send("on " + QByteArray::number(note));
        keys.send("off " + QByteArray::number(note));
        return released.wait(WaitMilliseconds);
    }

    // Plays a key again and again until it answers: a keyboard that came
    // after the start is connected by the next rescan.
    bool playUntilAnswered(Keyboard& keys, int note) {
        const int asked = form.noteIndex();
        const QDeadlineTimer deadline(LateSourceMilliseconds);
        while (!deadline.hasExpired()) {
            keys.send("on " + QByteArray::number(note));
            keys.send("off " + QByteArray::number(note));
            if (QTest::qWaitFor([&] { return form.noteIndex() != asked; }, 100))
                return form.noteIndex() == asked + 1;
        }
        return false;
    }

    // Holds keys down; true once their presses have reached the program.
    bool hold(Keyboard& keys, std::initializer_list<int> notes) {
        QSignalSpy pressed(&input, &MidiInput::notePressed);
        QByteArray lines;
        for (const int note : notes)
            lines += "on " + QByteArray::number(note) + '\n';
        keys.send(lines.trimmed());
        return QTest::qWaitFor([&] { return pressed.count() == int(notes.size()); },
                               WaitMilliseconds);
    }

    QColor noteColour(int note) const { return noteOf(form, note)->fillColor(); }
    PianoKey* key(PitchCode code) {
        const KeyRef ref = *keyOfPitch(code);
        return ref.black ? keyboard()->svart[ref.index] : keyboard()->vit[ref.index];
    }

    JackServer jack;  // first: up before the program and down after it
    FrmHuvud form{[] { return 0.5; }};
    Instruments instruments{form};
    ChordViewer chords{form};
    WindowShell shell{form, Desktop{[] { return 768.0 * 15; }, [] { return false; }, [](int) {}}};
    MidiInput input;
    // Each key going down reads the clock once: keys go down a second apart
    // unless a test strikes them closer together.
    qint64 ms = 0;
    qint64 msBetweenKeys = 1000;
    MidiAnswers answers{input, form, instruments, shell, [this] { return ms += msBetweenKeys; }};
};

TEST_F(MidiAnswersJack, KeyboardsBeforeAndAfterTheStartAnswerOnPianoAndGuitar) {
    Keyboard early("Early keyboard");
    ASSERT_TRUE(early.waitUntilReady());
    start();
    ask({MiddleCCode, A4Code, MiddleCCode, A4Code, MiddleCCode, MiddleCCode});

    ASSERT_TRUE(play(early, MiddleC));
    EXPECT_EQ(noteColour(0), Green);
    ASSERT_TRUE(play(early, ASharp4));
    EXPECT_EQ(noteColour(1), Red);
    EXPECT_EQ(keyboard()->blinkingKey(), key(A4Code));

    Keyboard late("Late keyboard");
    ASSERT_TRUE(late.waitUntilReady());
    ASSERT_TRUE(playUntilAnswered(late, MiddleC));
    EXPECT_EQ(noteColour(2), Green);
    // Below the keyboard's F2: wrong, and the right key blinks.
    ASSERT_TRUE(play(late, C2));
    EXPECT_EQ(noteColour(3), Red);
    EXPECT_EQ(keyboard()->blinkingKey(), key(A4Code));

    instruments.choose(Instrument::Guitar);  // a new exercise
    ask({MiddleCCode, MiddleCCode});
    ASSERT_TRUE(play(early, MiddleC));
    EXPECT_EQ(noteColour(0), Green);
    ASSERT_TRUE(play(late, A4));
    EXPECT_EQ(noteColour(1), Red);
    EXPECT_EQ(form.noteIndex(), 2);
}

TEST_F(MidiAnswersJack, AHeldKeyShowsPressed) {
    Keyboard keys("Keyboard");
    ASSERT_TRUE(keys.waitUntilReady());
    start();
    for (const int note : {CSharp4, A4, C2}) {
        SCOPED_TRACE(note);
        const PitchCode code = pitchOfMidiNote(note);
        QSignalSpy pressed(&input, &MidiInput::notePressed);
        keys.send("on " + QByteArray::number(note));
        ASSERT_TRUE(pressed.wait(WaitMilliseconds));
        if (keyOfPitch(code)) {
            EXPECT_TRUE(key(code)->isDown());
        }
        ASSERT_TRUE(play(keys, note));
        for (PianoKey* k : keyboard()->vit)
            EXPECT_FALSE(k->isDown());
        for (PianoKey* k : keyboard()->svart)
            EXPECT_FALSE(k->isDown());
    }
}

// A chord, or a hand coming to rest on the keys: the keys that go down within
// 30 ms of the first answer once, with the first; all of them sound and show
// held.
TEST_F(MidiAnswersJack, KeysStruckTogetherAnswerOnceWithTheFirst) {
    Keyboard keys("Keyboard");
    ASSERT_TRUE(keys.waitUntilReady());
    start();
    constexpr int E4 = 64, G4 = 67, D4 = 62;
    ask({MiddleCCode, pitchOfMidiNote(D4)});
    QSignalSpy sounding(&answers, &MidiAnswers::pianoKeyHeld);

    msBetweenKeys = 1;
    ASSERT_TRUE(hold(keys, {MiddleC, E4, G4}));
    EXPECT_EQ(form.noteIndex(), 1);
    EXPECT_EQ(noteColour(0), Green);
    ASSERT_EQ(sounding.count(), 3);
    for (const int note : {MiddleC, E4, G4}) {
        EXPECT_TRUE(key(pitchOfMidiNote(note))->isDown()) << note;
    }

    msBetweenKeys = 1000;
    ASSERT_TRUE(play(keys, D4));
    EXPECT_EQ(form.noteIndex(), 2);
    EXPECT_EQ(noteColour(1), Green);
}

// Keys whose releases may never come are let go at once, drawn and sounding,
// with the signals of their own releases; those releases, when they come,
// change nothing.
TEST_F(MidiAnswersJack, HeldKeysAreLetGoWhenAskedAndWhenABoxOpens) {
    const RealBoxes realBoxes;
    Keyboard keys("Keyboard");
    ASSERT_TRUE(keys.waitUntilReady());
    start();
    const PitchCode CSharp4Code = pitchOfMidiNote(CSharp4);
    const struct {
        const char* what;
        std::function<void()> letGo;
    } cases[] = {
        {"asked", [&] { answers.releaseAllHeld(); }},
        {"a box opens",
         [&] {
             whenABoxOpens([&] { EXPECT_FALSE(key(MiddleCCode)->isDown()) << "box open"; });
             showMessageBox(&form, "Klangvik", "Test", MessageIcon::None);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(hold(keys, {MiddleC, CSharp4}));
        QSignalSpy released(&input, &MidiInput::noteReleased);
        QSignalSpy sounding(&answers, &MidiAnswers::pianoKeyHeld);
        c.letGo();
        EXPECT_FALSE(key(MiddleCCode)->isDown());
        EXPECT_FALSE(key(CSharp4Code)->isDown());
        ASSERT_EQ(sounding.count(), 2);
        EXPECT_EQ(sounding[0], (QVariantList{MiddleCCode, false}));
        EXPECT_EQ(sounding[1], (QVariantList{CSharp4Code, false}));

        keys.send("off 60\noff 61");
        ASSERT_TRUE(play(keys, A4));  // after those releases
        EXPECT_EQ(released.count(), 3);
        EXPECT_EQ(sounding.count(), 4);
    }
}

// A key held when another instrument is chosen stops sounding when it is let
// go, though the piano window that drew it has closed.
TEST_F(MidiAnswersJack, AKeyHeldOverAChangeOfInstrumentStopsSounding) {
    Keyboard keys("Keyboard");
    ASSERT_TRUE(keys.waitUntilReady());
    start();
    const struct {
        const char* what;
        std::function<void()> letGo;
    } cases[] = {
        {"by the key", [&] { keys.send("off 60"); }},
        {"by the program", [&] { answers.releaseAllHeld(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        instruments.choose(Instrument::Piano);
        while (keyboard()->isOpening())
            keyboard()->TimerLoad_Timer();
        ASSERT_TRUE(hold(keys, {MiddleC}));
        QSignalSpy sounding(&answers, &MidiAnswers::pianoKeyHeld);
        instruments.choose(Instrument::Guitar);
        while (!instruments.piano().closingStep()) {
        }
        ASSERT_EQ(keyboard(), nullptr);

        // The change itself lets go of the key; letting go again does nothing more.
        QSignalSpy released(&input, &MidiInput::noteReleased);
        c.letGo();
        released.wait(200);
        ASSERT_EQ(sounding.count(), 1);
        EXPECT_EQ(sounding[0], (QVariantList{MiddleCCode, false}));
    }
}

// A key played while the main window may not be answered on is lost.
TEST_F(MidiAnswersJack, NothingAnswersInNoteNamesModeOrWhileTheWindowIsAway) {
    Keyboard keys("Keyboard");
    ASSERT_TRUE(keys.waitUntilReady());
    start();
    const double home = form.Left();
    const struct {
        const char* what;
        std::function<void()> enter, leave;
    } cases[] = {
        {"note names", [&] { instruments.choose(Instrument::NoteNames); },
         [&] { instruments.choose(Instrument::Piano); }},
        {"hidden off the left edge", [&] { form.setLeft(-form.Width() - 15); },
         [&] { form.setLeft(home); }},
        {"opening", [&] { shell.startOpening(); },
         [&] {
             while (shell.isOpening())
                 shell.TimerLoad_Timer();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.enter();
        ASSERT_TRUE(play(keys, MiddleC));
        EXPECT_EQ(form.noteIndex(), 0);
        c.leave();
        ASSERT_TRUE(play(keys, MiddleC));
        EXPECT_EQ(form.noteIndex(), 1) << "answers again";
        form.NewExercise();
    }
}

// The sixteenth answer opens the result box with its own event loop: a key
// that arrives while the box is open answers nothing then or after it.
TEST_F(MidiAnswersJack, TheResultBoxTakesNoAnswers) {
    const RealBoxes realBoxes;
    Keyboard keys("Keyboard");
    ASSERT_TRUE(keys.waitUntilReady());
    start();
    for (int note = 0; note < NotesPerExercise - 1; ++note)
        answerAs(form, true);
    ask({MiddleCCode});

    QSignalSpy released(&input, &MidiInput::noteReleased);
    QString boxTitle;
    int answeredWithBoxOpen = -1;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || released.count() < 2)
            return;
        boxTitle = box->windowTitle();
        answeredWithBoxOpen = form.noteIndex();
        watch.stop();
        box->button(QMessageBox::Ok)->click();
    });
    watch.start();
    for (int twice = 0; twice < 2; ++twice) {
        keys.send("on " + QByteArray::number(MiddleC));
        keys.send("off " + QByteArray::number(MiddleC));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxTitle.isEmpty(); }, WaitMilliseconds));

    EXPECT_EQ(boxTitle, "Resultat");
    EXPECT_EQ(answeredWithBoxOpen, NotesPerExercise);
    QTest::qWait(100);
    EXPECT_EQ(form.noteIndex(), 0);
    EXPECT_EQ(noteColour(0), Black);
}

}  // namespace
