// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sound on and off, and what its output reports, with an output that records.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "guitar.h"
#include "instrumentchannels.h"
#include "recordingoutput.h"
#include "sound.h"
#include "soundtexts.h"

namespace {

// Sound owns the output through the unique_ptr, while the test keeps the raw pointer to script and
// inspect it. The clock is the fixture's `now`, as in the scheduler tests.
class SoundOnRecorder : public testing::Test {
protected:
    // Starts a note in each way there is: press and release, a pluck and a strum, all at one clock
    // time. With sound on, only three note-ons are expected: no piano off yet, and only the
    // strum's lowest string.
    void playEverything() {
        sound.pianoPress(60);
        sound.pianoRelease(60);
        sound.guitarPluckWritten(64);
        sound.strum(fingeringOfChord(u"2x02220"));
    }

    RecordingOutput* output = new RecordingOutput;
    qint64 now = 0;
    Sound sound{std::unique_ptr<AudioOutput>(output), [this] { return now; }};
};

TEST_F(SoundOnRecorder, SilentUntilOnAndAgainAfterOff) {
    playEverything();
    EXPECT_TRUE(output->notes.empty());
    EXPECT_FALSE(output->isOpen());

    ASSERT_EQ(sound.turnOn(), std::nullopt);
    EXPECT_TRUE(sound.isOn());
    EXPECT_TRUE(sound.isOutputOpen());
    playEverything();
    // The written E4 sounds E3; the A chord's lowest string sounds first.
    EXPECT_EQ(output->notes,
              (std::vector<NoteEvent>{
                  {PianoChannel, 60, true}, {GuitarChannel, 52, true}, {GuitarChannel, 45, true}}));

    // A key still held when sound is turned off. After the notes are cleared, its release, a strum
    // tick, a note-off tick 5000 ms on and a whole replay must all emit nothing.
    sound.pianoPress(62);
    sound.turnOff();
    EXPECT_FALSE(sound.isOn());
    EXPECT_FALSE(sound.isOutputOpen());
    output->notes.clear();
    sound.pianoRelease(62);
    sound.StrumTimer_Timer();
    now += 5000;
    sound.NoteOffTimer_Timer();
    playEverything();
    EXPECT_TRUE(output->notes.empty());
}

TEST_F(SoundOnRecorder, OutputThatCannotOpenLeavesSoundOffWithItsReason) {
    output->openFailure = soundtexts::NoOutput();
    // turnOn returns the output's open failure unchanged as its reason.
    EXPECT_EQ(sound.turnOn(), soundtexts::NoOutput());
    EXPECT_FALSE(sound.isOn());
}

TEST_F(SoundOnRecorder, NoticeOfTheOutputComesWithTurningOn) {
    output->openNotice = QStringLiteral("plays into nothing");
    // The output's notice is emitted once, during turnOn, and sound still goes on.
    QSignalSpy notice(&sound, &Sound::notice);
    ASSERT_EQ(sound.turnOn(), std::nullopt);
    ASSERT_EQ(notice.size(), 1);
    EXPECT_EQ(notice.at(0).at(0).toString(), QStringLiteral("plays into nothing"));
    EXPECT_TRUE(sound.isOn());
}

TEST_F(SoundOnRecorder, LostOutputTurnsSoundOffAndSaysSo) {
    ASSERT_EQ(sound.turnOn(), std::nullopt);
    QSignalSpy failed(&sound, &Sound::failed);
    output->stopped = true;
    // The reopen fails with NoOutput, yet the failed signal carries OutputLost instead.
    output->openFailure = soundtexts::NoOutput();
    sound.pianoPress(60);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(), soundtexts::OutputLost());
    EXPECT_FALSE(sound.isOn());
    EXPECT_FALSE(sound.isOutputOpen());
    EXPECT_TRUE(output->notes.empty());
}

TEST_F(SoundOnRecorder, StrumPlaysTheSoundingStringsFromTheLowest) {
    ASSERT_EQ(sound.turnOn(), std::nullopt);
    std::vector<int> started;
    // The observer records only note-ons and requires every event to be on channel 1.
    sound.setNoteObserver([&](const NoteEvent& e) {
        if (e.on)
            started.push_back(e.note);
        EXPECT_EQ(e.channel, 1) << "not on the guitar";
    });
    struct Case {
        const char* fingering;
        std::vector<int> notes;
    };
    // Expected sounding notes, lowest string first, with the muted strings left out.
    const Case cases[] = {
        {"2x02220", {45, 52, 57, 61, 64}},  // A, low E muted
        {"3xx0232", {50, 57, 62, 66}},      // D, two muted
        {"1320003", {43, 47, 50, 55, 59, 67}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fingering);
        started.clear();
        sound.strum(fingeringOfChord(QString::fromLatin1(c.fingering)));
        // The first string starts at once and each of the remaining notes needs one strum tick;
        // one tick more must start nothing.
        ASSERT_EQ(started.size(), 1u) << "the lowest string sounds at once";
        for (size_t tick = 1; tick < c.notes.size(); ++tick)
            sound.StrumTimer_Timer();
        EXPECT_EQ(started, c.notes);
        sound.StrumTimer_Timer();
        EXPECT_EQ(started.size(), c.notes.size());
    }
}

}  // namespace
