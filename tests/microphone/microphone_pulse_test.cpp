// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The microphone on a real sound server: a PulseAudio server of the test's
// own whose null sink's monitor is the default source, a microphone that
// hears whatever is played to the sink. The program's own sound played into
// it is all the program's own; the recording stream exists only while the
// microphone is on; and a server that goes away turns it off with the reason.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include "microphone.h"
#include "microphonetexts.h"
#include "ownsound.h"
#include "pulsefixture.h"
#include "sound.h"

namespace {

// The listener measures the room's noise for two seconds before it hears.
constexpr int NoiseFloorMs = 2300;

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

TEST_F(PulseMicrophone, TheProgramsOwnSoundHeardBackIsAllItsOwn) {
    Sound sound;
    ASSERT_EQ(sound.turnOn(), std::nullopt);
    OwnSound own;
    QElapsedTimer clock;
    clock.start();
    sound.setNoteObserver(
        [&](const NoteEvent& event) { own.sent(event.note, event.on, clock.elapsed()); });
    Microphone microphone;
    int heard = 0;
    QObject::connect(&microphone, &Microphone::noteBegan, [&](int note) {
        ++heard;
        EXPECT_TRUE(own.isOwn(note, clock.elapsed())) << note;
    });
    ASSERT_EQ(microphone.turnOn(), std::nullopt);
    QTest::qWait(NoiseFloorMs);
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
