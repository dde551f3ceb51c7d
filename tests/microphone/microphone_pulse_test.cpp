// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The microphone on a real sound server: a PulseAudio server of the test's
// own whose null sink's monitor is the default source, a microphone that
// hears whatever is played to the sink. A round of notes played into it with
// paplay answers right, note by note; the program's own sound played into it
// is all the program's own; the recording stream exists only while the
// microphone is on; and a server that refuses the recording, or goes away,
// leaves it off with the reason.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "answeringwindows.h"
#include "heardsignal.h"
#include "microphone.h"
#include "microphonetexts.h"
#include "pulsefixture.h"
#include "sound.h"

namespace {

// The listener measures the room's noise for two seconds before it hears.
// The null sink renders in blocks as long as the latency anyone asks of it,
// two seconds while nobody listens, so its monitor's first samples may come
// that late; the listener then measures for half a second after them.
constexpr int QuietStartMs = 2800;

int recordingStreams() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"),
                                          QStringLiteral("source-outputs")});
    pactl.waitForFinished(5000);
    return int(pactl.readAllStandardOutput().count('\n'));
}

class PulseMicrophone : public testing::Test {
protected:
    static void SetUpTestSuite() { server = new PulseNullSink; }
    static void TearDownTestSuite() { delete server; }
    void SetUp() override { ASSERT_TRUE(server->started()) << server->error().toStdString(); }

    static inline PulseNullSink* server = nullptr;
};

TEST_F(PulseMicrophone, TheRecordingStreamExistsOnlyWhileTheMicrophoneIsOn) {
    Microphone microphone;
    EXPECT_EQ(recordingStreams(), 0);
    ASSERT_EQ(microphone.turnOn(), std::nullopt);
    EXPECT_EQ(recordingStreams(), 1);
    microphone.turnOff();
    EXPECT_EQ(recordingStreams(), 0);
}

// Plays the note into the sink with paplay, as from another program, and
// waits until it has been answered, or until it could have been.
void playAndWaitForAnswer(const std::vector<float>& note, double sampleRate, const FrmHuvud& form) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("note.raw")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(note.data()), qint64(note.size() * sizeof(float)));
    file.close();
    const qint16 index = form.noteIndex();
    QProcess paplay;
    paplay.start(QStringLiteral("paplay"),
                 {QStringLiteral("--raw"), QStringLiteral("--format=float32le"),
                  QStringLiteral("--rate=%1").arg(sampleRate), QStringLiteral("--channels=1"),
                  file.fileName()});
    QElapsedTimer clock;
    clock.start();
    while ((paplay.state() != QProcess::NotRunning || form.noteIndex() == index) &&
           clock.elapsed() < 5000)
        QTest::qWait(10);
    EXPECT_EQ(paplay.exitCode(), 0) << paplay.readAllStandardError().toStdString();
}

TEST_F(PulseMicrophone, ARoundPlayedIntoTheMicrophoneAnswersRightNoteByNote) {
    const std::unique_ptr<SynthEngine> engine = hearingEngine();
    if (!engine)
        GTEST_SKIP() << "FluidSynth or the SoundFont is missing";
    AnsweringWindows windows(steadyMsClock());
    Options& options = windows.form.options();
    options.setMicrophoneWanted(true);
    ASSERT_TRUE(windows.answers.microphone().isOn());
    QTest::qWait(QuietStartMs);
    // Notes as they sound: the guitar's answer the note written an octave above.
    struct Played {
        Instrument instrument;
        int midiNote;
    };
    const Played round[] = {
        {Instrument::Piano, 41},  {Instrument::Piano, 52},  {Instrument::Piano, 60},
        {Instrument::Piano, 66},  {Instrument::Piano, 76},  {Instrument::Piano, 88},
        {Instrument::Guitar, 40}, {Instrument::Guitar, 45}, {Instrument::Guitar, 55},
        {Instrument::Guitar, 64}, {Instrument::Guitar, 72},
    };
    for (const Played& played : round) {
        SCOPED_TRACE(played.midiNote);
        const bool guitar = played.instrument == Instrument::Guitar;
        if (options.instrument() != played.instrument)
            options.chooseInstrument(played.instrument);
        windows.ask(pitchOfMidiNote(played.midiNote + (guitar ? 12 : 0)));
        const qint16 index = windows.form.noteIndex();
        const qint16 errors = windows.form.errorCount();
        std::vector<float> note =
            renderNote(*engine, guitar ? GuitarChannel : PianoChannel, played.midiNote, 0.6);
        note.resize(note.size() + size_t(0.3 * engine->sampleRate()));
        playAndWaitForAnswer(note, engine->sampleRate(), windows.form);
        EXPECT_EQ(windows.form.noteIndex(), index + 1) << "no answer";
        EXPECT_EQ(windows.form.errorCount(), errors) << "answered wrong";
    }
    options.setMicrophoneWanted(false);
    EXPECT_EQ(recordingStreams(), 0);
}

TEST_F(PulseMicrophone, TheProgramsOwnSoundHeardBackAnswersNothing) {
    AnsweringWindows windows(steadyMsClock());
    Options& options = windows.form.options();
    windows.sound.soundWanted(true);
    ASSERT_TRUE(windows.sound.sound().isOn());
    options.setMicrophoneWanted(true);
    ASSERT_TRUE(windows.answers.microphone().isOn());
    int heard = 0;
    QObject::connect(&windows.answers.microphone(), &Microphone::noteBegan, [&heard] { ++heard; });
    QTest::qWait(QuietStartMs);
    const qint16 index = windows.form.noteIndex();
    Sound& sound = windows.sound.sound();
    for (int note : {48, 60, 67}) {
        sound.pianoPress(note);
        QTest::qWait(400);
        sound.pianoRelease(note);
        QTest::qWait(600);
    }
    sound.guitarPluckWritten(64);
    QTest::qWait(1000);
    sound.strum(fingeringOfChord(QStringLiteral("x32010")));
    QTest::qWait(1500);
    EXPECT_EQ(windows.form.noteIndex(), index);
    // Notes were heard through the monitor: the test hears what it means to.
    EXPECT_GE(heard, 1);
}

TEST_F(PulseMicrophone, NoServerToRecordFromTellsSo) {
    const QByteArray address = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/klangvik");
    Microphone microphone;
    EXPECT_EQ(microphone.turnOn(), microphonetexts::NoInput());
    EXPECT_FALSE(microphone.isOn());
    qputenv("PULSE_SERVER", address);
}

TEST(PulseMicrophoneServer, AServerThatRefusesTheRecordingTellsSo) {
    PulseNullSink server(true);
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    Microphone microphone;
    EXPECT_EQ(microphone.turnOn(), microphonetexts::Refused());
    EXPECT_FALSE(microphone.isOn());
}

TEST(PulseMicrophoneServer, AServerGoneWhileListeningTurnsTheMicrophoneOffWithTheReason) {
    PulseNullSink server;
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    Microphone microphone;
    ASSERT_EQ(microphone.turnOn(), std::nullopt);
    QSignalSpy failed(&microphone, &Microphone::failed);
    server.stop();
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_EQ(failed.takeFirst().at(0).toString(), microphonetexts::InputLost());
    EXPECT_FALSE(microphone.isOn());
}

}  // namespace
