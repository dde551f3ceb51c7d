// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "&Ljud" command and what each instrument sounds while it is checked,
// seen through the notes sent to the synthesizer. Sound plays to a PulseAudio
// server of the test's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "chordviewer.h"
#include "driver.h"
#include "fretboard.h"
#include "frmhuvud.h"
#include "instruments.h"
#include "pulsefixture.h"
#include "recorders.h"
#include "soundtexts.h"
#include "soundwiring.h"
#include "wiring.h"

void PrintTo(const NoteEvent& e, std::ostream* os) {
    *os << "{channel " << e.channel << ", note " << e.note << (e.on ? ", on}" : ", off}");
}

namespace {

constexpr int Piano = 0, Guitar = 1;
constexpr PitchCode MiddleC = 14, A4 = 19;

QString chordFileIn(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("ackord.dat"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("A,2x02220\r\nC,2x32010\r\n");
    return path;
}

// A point of the neck picture 0 on the given fret and string.
QPoint pointOnNeck(int fret, int string) {
    for (int b = 0; b < NeckPictureSize.width(); ++b) {
        for (int a = 0; a < NeckPictureSize.height(); ++a) {
            const auto at = fretPositionAt({b, a});
            if (at && at->fret == fret && at->string == string)
                return {b, a};
        }
    }
    ADD_FAILURE() << "no point for fret " << fret << " string " << string;
    return {};
}

class SoundWiringTest : public testing::Test {
protected:
    // One server for the suite: it takes most of two seconds to stop.
    static void SetUpTestSuite() { server = new PulseNullSink; }
    static void TearDownTestSuite() { delete server; }

    void SetUp() override {
        ASSERT_TRUE(server->started()) << server->error().toStdString();
        wiring.sound().setNoteObserver([this](const NoteEvent& e) { heard.push_back(e); });
        form.NewExercise();
    }

    // The user chooses "&Ljud".
    void chooseLjud() { entry(form, "mnuFileLjud")->trigger(); }

    FrmKlavier* openKeyboard() {
        instruments.piano().open(true);
        while (instruments.piano().frmKlavier()->isOpening())
            instruments.piano().frmKlavier()->TimerLoad_Timer();
        return instruments.piano().frmKlavier();
    }
    void closeKeyboard() {
        instruments.piano().close();
        while (FrmKlavier* open = instruments.piano().frmKlavier())
            open->TimerUnload_Timer();
    }
    FrmAckord* openViewer() {
        if (!viewer.frmAckord())
            viewer.mnuFileShowackord_Click();
        while (viewer.frmAckord()->isOpening())
            viewer.frmAckord()->TimerLoad_Timer();
        return viewer.frmAckord();
    }
    void closeViewer() {
        viewer.mnuFileShowackord_Click();
        while (FrmAckord* open = viewer.frmAckord())
            open->TimerUnload_Timer();
    }

    void pressKey(PitchCode code) {
        const auto key = keyOfPitch(code);
        FrmKlavier* keyboard = openKeyboard();
        QTest::mousePress(key->black ? keyboard->svart[key->index] : keyboard->vit[key->index],
                          Qt::LeftButton);
    }
    void releaseKey(PitchCode code) {
        const auto key = keyOfPitch(code);
        FrmKlavier* keyboard = instruments.piano().frmKlavier();
        QTest::mouseRelease(key->black ? keyboard->svart[key->index] : keyboard->vit[key->index],
                            Qt::LeftButton);
    }
    void clickFret(int fret, int string) {
        QTest::mouseClick(neckOf(form, 0), Qt::LeftButton, {}, pointOnNeck(fret, string));
    }
    // A click through the viewer's window, which finds the widget under the point.
    void clickViewer(QPoint inClient) {
        FrmAckord* frm = openViewer();
        QTest::mouseClick(frm->windowHandle(), Qt::LeftButton, {},
                          frm->client()->mapTo(frm, inClient));
    }
    // Every input once: a key, a fret, a typed name, the chord diagram.
    void playEverything() {
        pressKey(MiddleC);
        releaseKey(MiddleC);
        clickFret(0, 6);
        QTest::keyClick(noteNameBoxOf(form), 'C');
        clickViewer({80, 150});
    }

    static inline PulseNullSink* server = nullptr;
    MessageBoxRecorder boxes;
    FrmHuvud form{[] { return 0.5; }};
    Instruments instruments{form, [] { return 0.0; }};
    QTemporaryDir dir;
    ChordViewer viewer{form, chordFileIn(dir)};
    SoundWiring wiring{form};
    std::vector<NoteEvent> heard;

    SoundWiringTest() {
        wireInstruments(form, instruments);
        wireChordViewer(form, viewer);
        wireSound(form, instruments, viewer, wiring);
    }
};

TEST_F(SoundWiringTest, SilentUntilLjudIsChosenAndAgainAfterwards) {
    playEverything();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(wiring.sound().isOn());

    chooseLjud();
    EXPECT_TRUE(form.options().soundWanted());
    EXPECT_TRUE(wiring.sound().isOn());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor stayed";
    playEverything();
    EXPECT_FALSE(heard.empty());

    chooseLjud();
    EXPECT_FALSE(form.options().soundWanted());
    EXPECT_FALSE(wiring.sound().isOn());
    heard.clear();
    playEverything();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(SoundWiringTest, EachInstrumentSoundsItsNote) {
    chooseLjud();
    ASSERT_TRUE(form.options().soundWanted());
    struct Case {
        const char* what;
        std::function<void()> play;
        NoteEvent first;
    };
    const Case cases[] = {
        {"middle C key pressed", [&] { pressKey(MiddleC); }, {Piano, 60, true}},
        {"F#4 key pressed", [&] { pressKey(17.5); }, {Piano, 66, true}},
        {"MIDI press of A4", [&] { wiring.pianoPress(A4); }, {Piano, 69, true}},
        // Written E3, the open low string, sounds E2.
        {"open low string", [&] { clickFret(0, 1); }, {Guitar, 40, true}},
        {"string 3 fret 2", [&] { clickFret(2, 3); }, {Guitar, 52, true}},
        {"open high string", [&] { clickFret(0, 6); }, {Guitar, 64, true}},
        // The note asked sounds, whatever was typed.
        {"A4 asked, G typed",
         [&] {
             form.setPitchForTest(form.noteIndex(), A4);
             QTest::keyClick(noteNameBoxOf(form), 'G');
         },
         {Piano, 69, true}},
        {"A chord's diagram",
         [&] {
             clickViewer({80, 150});
         },
         {Guitar, 45, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        c.play();
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front(), c.first);
        wiring.sound().turnOff();
        ASSERT_EQ(wiring.sound().turnOn(), std::nullopt);
    }
}

TEST_F(SoundWiringTest, KeyHeldSoundsUntilReleasedAndAtLeastABrief) {
    chooseLjud();
    pressKey(MiddleC);
    EXPECT_EQ(heard, (std::vector<NoteEvent>{{Piano, 60, true}}));
    releaseKey(MiddleC);
    EXPECT_EQ(heard.size(), 1u) << "a quick click is cut short";
    QTest::qWait(350);
    EXPECT_EQ(heard, (std::vector<NoteEvent>{{Piano, 60, true}, {Piano, 60, false}}));
}

TEST_F(SoundWiringTest, DiagramStrumsTheShownChordOnlyWhenClickedOnTheDiagram) {
    chooseLjud();
    clickViewer({150, 150});  // beside the diagram
    clickViewer({80, 30});    // the chord boxes' row
    EXPECT_TRUE(heard.empty());

    clickViewer({56, 70});  // a cross above the muted string
    for (int tick = 0; tick < 5; ++tick)
        wiring.sound().StrumTimer_Timer();
    std::vector<int> started;
    for (const NoteEvent& e : heard) {
        if (e.on)
            started.push_back(e.note);
    }
    EXPECT_EQ(started, (std::vector<int>{45, 52, 57, 61, 64}));
}

// Both windows are loaded afresh at every opening; the new ones sound too.
TEST_F(SoundWiringTest, ReopenedWindowsStillSound) {
    chooseLjud();
    openKeyboard();
    closeKeyboard();
    openViewer();
    closeViewer();
    pressKey(MiddleC);
    clickViewer({80, 150});
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], (NoteEvent{Piano, 60, true}));
    EXPECT_EQ(heard[1], (NoteEvent{Guitar, 45, true}));
}

TEST_F(SoundWiringTest, LostOutputShowsTheBoxAndUnchecks) {
    chooseLjud();
    emit wiring.sound().failed(soundtexts::OutputLost());
    EXPECT_FALSE(form.options().soundWanted());
    QCoreApplication::processEvents();  // the box comes once the current event is over
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, soundtexts::BoxTitle());
    EXPECT_EQ(boxes.boxes[0].text, soundtexts::OutputLost());
    EXPECT_EQ(boxes.boxes[0].parent, &form);
}

// The sound server dies while sound is on: the next click on a piano key
// answers as always and the key comes up; only then does the box tell.
TEST_F(SoundWiringTest, KeyClickedAsTheServerDiesAnswersBeforeTheBox) {
    const QByteArray suiteServer = qgetenv("PULSE_SERVER");
    auto dying = std::make_unique<PulseNullSink>();
    ASSERT_TRUE(dying->started()) << dying->error().toStdString();
    chooseLjud();
    ASSERT_TRUE(form.options().soundWanted());
    dying->stop();
    QTest::qWait(700);  // the output counts as stopped after half a second without a buffer

    FrmKlavier* keyboard = openKeyboard();
    PianoKey* key = keyboard->vit[keyOfPitch(MiddleC)->index];
    struct Seen {
        QString text;
        bool keyDown;
        qint16 noteIndex;
    };
    std::vector<Seen> seen;
    const MessageBoxHandler recorder =
        setMessageBoxHandler([&](QWidget*, const QString&, const QString& text, MessageIcon) {
            seen.push_back({text, key->isDown(), form.noteIndex()});
        });
    const qint16 asked = form.noteIndex();
    const QPoint at = key->mapTo(keyboard, key->rect().center());
    // Through the window, as the window system delivers a click, so that the
    // program sees the button held between the two.
    QTest::mousePress(keyboard->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(seen.empty()) << "the box opened with the button down";
    EXPECT_FALSE(wiring.sound().isOn());
    QTest::mouseRelease(keyboard->windowHandle(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    setMessageBoxHandler(recorder);
    dying.reset();
    qputenv("PULSE_SERVER", suiteServer);

    EXPECT_FALSE(key->isDown());
    EXPECT_EQ(form.noteIndex(), asked + 1) << "the click gave no answer";
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, soundtexts::OutputLost());
    EXPECT_FALSE(seen[0].keyDown) << "the box opened before the key came up";
    EXPECT_EQ(seen[0].noteIndex, asked + 1) << "the box opened before the answer";
    EXPECT_FALSE(form.options().soundWanted());
}

TEST(SoundWiringWithoutOutput, LjudShowsWhyAndStaysUnchecked) {
    const QByteArray server = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/klangvik-test");
    MessageBoxRecorder boxes;
    FrmHuvud form{[] { return 0.5; }};
    Instruments instruments{form, [] { return 0.0; }};
    ChordViewer viewer{form, QStringLiteral("/nonexistent/ackord.dat")};
    SoundWiring wiring{form};
    wireSound(form, instruments, viewer, wiring);

    entry(form, "mnuFileLjud")->trigger();
    EXPECT_FALSE(form.options().soundWanted());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor stayed";
    QCoreApplication::processEvents();  // the box comes once the current event is over
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Ljud"));
    EXPECT_EQ(boxes.boxes[0].text, soundtexts::NoOutput());
    EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Critical);
    EXPECT_EQ(boxes.boxes[0].parent, &form);
    if (server.isEmpty())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", server);
}

}  // namespace
