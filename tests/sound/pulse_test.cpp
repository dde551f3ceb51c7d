// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound as it reaches a sound server: a PulseAudio server of the test's
// own with a null sink, whose monitor is recorded.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <span>

#include "pitchmeasure.h"
#include "pulsefixture.h"
#include "sound.h"
#include "soundtexts.h"

namespace {

constexpr int A4 = 69;
// Output buffers, the server and parec together delay the sound by less than this.
constexpr int SettleMs = 200;

// One server for the suite: it takes most of two seconds to stop.
class PulseSound : public testing::Test {
protected:
    static void SetUpTestSuite() { server = new PulseNullSink; }
    static void TearDownTestSuite() { delete server; }

    void SetUp() override {
        ASSERT_TRUE(server->started()) << server->error().toStdString();
        ASSERT_TRUE(server->startRecording());
        listen(SettleMs);
    }
    void TearDown() override { server->stopRecording(); }

    // Runs the program's timers for the given time and returns what was heard.
    std::vector<float> listen(int ms) {
        QTest::qWait(ms);
        std::vector<float> heard = server->take();
        EXPECT_GT(heard.size(), size_t(ms * PulseNullSink::SampleRate / 2000))
            << "parec fell behind";
        return heard;
    }

    // The pitch of a note held for 0.6 s, its start left out.
    std::optional<double> pitchWhileHolding(int midiNote) {
        sound.pianoPress(midiNote);
        listen(SettleMs);
        const std::vector<float> heard = listen(400);
        sound.pianoRelease(midiNote);
        return medianFrequency(heard, PulseNullSink::SampleRate);
    }

    static inline PulseNullSink* server = nullptr;
    Sound sound;
};

TEST_F(PulseSound, SilentUntilOnThenTheRightPitchThenSilentAfterOff) {
    sound.pianoPress(A4);
    EXPECT_EQ(rootMeanSquare(listen(400)), 0.0) << "a note sounded before sound was on";
    sound.pianoRelease(A4);

    ASSERT_EQ(sound.turnOn(), std::nullopt);
    EXPECT_TRUE(sound.isOn());
    const std::optional<double> piano = pitchWhileHolding(A4);
    ASSERT_TRUE(piano);
    EXPECT_NEAR(*piano / 440.0, 1.0, 0.01) << *piano << " Hz";

    sound.pianoPress(A4);
    listen(100);
    sound.turnOff();
    listen(SettleMs);
    EXPECT_EQ(rootMeanSquare(listen(400)), 0.0) << "sound went on after it was turned off";
    EXPECT_FALSE(sound.isOutputOpen());
}

TEST_F(PulseSound, GuitarSoundsAnOctaveBelowTheWrittenNote) {
    ASSERT_EQ(sound.turnOn(), std::nullopt);
    sound.guitarPluckWritten(A4);
    listen(SettleMs);
    const std::optional<double> guitar = medianFrequency(listen(400), PulseNullSink::SampleRate);
    ASSERT_TRUE(guitar);
    EXPECT_NEAR(*guitar / 220.0, 1.0, 0.01) << *guitar << " Hz";
}

TEST_F(PulseSound, QuietOutputClosesAndTheNextNoteOpensIt) {
    ASSERT_EQ(sound.turnOn(), std::nullopt);
    sound.pianoPress(60);
    sound.IdleTimer_Timer();
    EXPECT_TRUE(sound.isOutputOpen()) << "closed while a key was held";
    listen(400);
    sound.pianoRelease(60);

    // The idle check closes the output once the note has died away.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            sound.IdleTimer_Timer();
            return !sound.isOutputOpen();
        },
        5000));
    EXPECT_TRUE(sound.isOn());

    const std::optional<double> reopened = pitchWhileHolding(A4);
    EXPECT_TRUE(sound.isOutputOpen());
    ASSERT_TRUE(reopened);
    EXPECT_NEAR(*reopened / 440.0, 1.0, 0.01) << *reopened << " Hz";
}

TEST(LostSoundServer, IsReportedAtTheNextNote) {
    PulseNullSink server;
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    Sound sound;
    ASSERT_EQ(sound.turnOn(), std::nullopt);
    sound.pianoPress(A4);
    sound.pianoRelease(A4);
    server.stop();
    QTest::qWait(700);

    QSignalSpy failed(&sound, &Sound::failed);
    sound.pianoPress(A4);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(), soundtexts::OutputLost());
    EXPECT_FALSE(sound.isOn());
    EXPECT_FALSE(sound.isOutputOpen());
}

TEST(NoSoundServer, TurnOnFailsWithAReason) {
    qputenv("PULSE_SERVER", "unix:/nonexistent/klangvik-test");
    Sound sound;
    EXPECT_EQ(sound.turnOn(), soundtexts::NoOutput());
    EXPECT_FALSE(sound.isOn());
    qunsetenv("PULSE_SERVER");
}

}  // namespace
