// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When notes start and end, and when the output opens and closes, on a clock
// of the test's own: the timer ticks are called as their timers would call them.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "instrumentchannels.h"
#include "notescheduler.h"
#include "recordingoutput.h"

namespace {

// The scheduler reads time only through the lambda over `now`, so each test sets the clock by
// assigning `now` and runs the timer ticks itself; nothing here starts a real timer.
class Scheduling : public testing::Test {
protected:
    // start() must return no reason before any test runs.
    void SetUp() override { ASSERT_EQ(scheduler.start(), std::nullopt); }

    // The clock moves on to the given time, running the note-off timer's tick
    // at every millisecond on the way; returns when the note went off, if it did.
    std::optional<qint64> runUntil(qint64 ms, NoteEvent off) {
        // Set at the first tick after which the awaited note-off is in `output.notes`. Because the
        // whole list is searched, an off left over from earlier would count at the very first
        // tick, which is why the tests clear `notes` before each case.
        std::optional<qint64> offAt;
        // Ticks each millisecond from the current time through `ms` inclusive. If `now` is already
        // past `ms`, the loop runs no tick and the clock is simply set to `ms`.
        for (; now <= ms; ++now) {
            scheduler.NoteOffTimer_Timer();
            if (!offAt &&
                std::find(output.notes.begin(), output.notes.end(), off) != output.notes.end())
                offAt = now;
        }
        // The loop leaves `now` at ms + 1, so it is set back to `ms`; a following runUntil ticks
        // `ms` once more.
        now = ms;
        return offAt;
    }

    RecordingOutput output;
    qint64 now = 0;
    // Declared after `output` and `now` so that both exist before the scheduler is built from
    // them.
    NoteScheduler scheduler{output, [this] { return now; }};
};

TEST_F(Scheduling, PianoNoteSoundsWhileHeldAndAtLeast300Ms) {
    struct Case {
        qint64 releasedAt;
        qint64 offAt;
    };
    // Each case pairs a release time with the expected off time. Before 300 ms the off waits for
    // 300 (released at 50 goes off at 300); from 300 on it follows the release (released at 301
    // goes off at 301).
    const Case cases[] = {{0, 300}, {50, 300}, {299, 300}, {300, 300}, {301, 301}, {900, 900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "released at " << c.releasedAt << " ms");
        output.notes.clear();
        // Cases start 10 000 ms apart, so the second case starts at 10 000 and the third at 20
        // 000. Each case runs to at most start + 1000, so no case's timing reaches the next.
        now = 10'000 * (&c - cases);
        const qint64 start = now;
        scheduler.pianoPress(60);
        ASSERT_EQ(output.notes, (std::vector<NoteEvent>{{PianoChannel, 60, true}}));
        // With a release at 0, the target is start − 1; the loop runs no tick and `now` is reset
        // just below.
        EXPECT_EQ(runUntil(start + c.releasedAt - 1, {PianoChannel, 60, false}), std::nullopt);
        now = start + c.releasedAt;
        scheduler.pianoRelease(60);
        EXPECT_EQ(runUntil(start + 1000, {PianoChannel, 60, false}), start + c.offAt);
        // Exactly one on and one off per case: the off is never emitted twice.
        EXPECT_EQ(output.notes.size(), 2u);
    }
}

// The second press at 100 must cancel the off that the release at 50 left due at 300. The release
// at 600, long past 300 ms after that press, emits its off at once, without a tick.
TEST_F(Scheduling, KeyPressedAgainBeforeItsEndSoundsOn) {
    scheduler.pianoPress(60);
    now = 50;
    scheduler.pianoRelease(60);  // due off at 300
    now = 100;
    scheduler.pianoPress(60);
    EXPECT_EQ(runUntil(600, {PianoChannel, 60, false}), std::nullopt) << "the first press ended it";
    scheduler.pianoRelease(60);
    EXPECT_EQ(output.notes,
              (std::vector<NoteEvent>{
                  {PianoChannel, 60, true}, {PianoChannel, 60, true}, {PianoChannel, 60, false}}));
}

TEST_F(Scheduling, GuitarStringRings1800MsFromItsLastPluck) {
    scheduler.pluck(52);
    EXPECT_EQ(runUntil(1000, {GuitarChannel, 52, false}), std::nullopt);
    scheduler.pluck(52);
    // 2800 = 1000 + 1800: the second pluck restarts the 1800 ms ring, and the first pluck's off
    // never comes.
    EXPECT_EQ(runUntil(5000, {GuitarChannel, 52, false}), 2800);
    EXPECT_EQ(output.notes, (std::vector<NoteEvent>{{GuitarChannel, 52, true},
                                                    {GuitarChannel, 52, true},
                                                    {GuitarChannel, 52, false}}));
}

// Strings start at 0, 30 and 60, so their offs fall at 1800, 1830 and 1860. The off at 1800 is
// `notes[3]`, checked after the run to 1830.
TEST_F(Scheduling, StrumSoundsOneStringPerTickEachRingingFromItsStart) {
    scheduler.strum({40, 45, 50});
    EXPECT_EQ(output.notes, (std::vector<NoteEvent>{{GuitarChannel, 40, true}}));
    now = 30;
    scheduler.StrumTimer_Timer();
    now = 60;
    scheduler.StrumTimer_Timer();
    scheduler.StrumTimer_Timer();
    EXPECT_EQ(output.notes.size(), 3u) << "a tick after the last string played more";
    EXPECT_EQ(output.notes.back(), (NoteEvent{GuitarChannel, 50, true}));
    EXPECT_EQ(runUntil(1830, {GuitarChannel, 45, false}), 1830);
    EXPECT_EQ(output.notes[3], (NoteEvent{GuitarChannel, 40, false}));
    EXPECT_EQ(runUntil(1860, {GuitarChannel, 50, false}), 1860);
}

// The idle check closes the output only when nothing is held, due or still
// sounding; the next note opens it again.
TEST_F(Scheduling, QuietOutputClosesAndTheNextNoteOpensIt) {
    // `keepBusy` makes one thing that must keep the output open. `endIt` ends it, so that the next
    // idle tick closes the output.
    struct Case {
        const char* what;
        std::function<void()> keepBusy;
        std::function<void()> endIt;
    };
    const Case cases[] = {
        {"a key held", [&] { scheduler.pianoPress(60); },
         [&] {
             // Releasing at the 300 ms minimum sends the off at once, before the idle tick.
             now += 300;
             scheduler.pianoRelease(60);
         }},
        {"a string ringing", [&] { scheduler.pluck(40); },
         [&] {
             now += 1800;
             scheduler.NoteOffTimer_Timer();
         }},
        {"a strum under way",
         [&] {
             scheduler.strum({40, 45});
         },
         [&] {
             // Plays 45 at the same clock time as 40, so both offs fall due together 1800 ms
             // later, and one note-off tick ends both.
             scheduler.StrumTimer_Timer();
             now += 1800;
             scheduler.NoteOffTimer_Timer();
         }},
        {"a note dying away", [&] { output.sounding = true; }, [&] { output.sounding = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.keepBusy();
        scheduler.IdleTimer_Timer();
        EXPECT_TRUE(output.isOpen());
        c.endIt();
        scheduler.IdleTimer_Timer();
        EXPECT_FALSE(output.isOpen());

        const int opens = output.opens;
        output.notes.clear();
        scheduler.pianoPress(64);
        EXPECT_EQ(output.opens, opens + 1);
        EXPECT_EQ(output.notes, (std::vector<NoteEvent>{{PianoChannel, 64, true}}));
        // Releasing 300 ms after the press ends the note, so the next case starts with nothing
        // held or due.
        now += 300;
        scheduler.pianoRelease(64);
    }
}

TEST_F(Scheduling, StoppedOutputIsOpenedAgainForTheNextNoteOrReportedLost) {
    QSignalSpy lost(&scheduler, &NoteScheduler::outputFailed);
    output.stopped = true;
    scheduler.pianoPress(60);
    // One close of the stopped output, and a second open after the one made by start() in SetUp;
    // the note is then played on the reopened output.
    EXPECT_EQ(output.closes, 1);
    EXPECT_EQ(output.opens, 2);
    EXPECT_EQ(output.notes, (std::vector<NoteEvent>{{PianoChannel, 60, true}}));
    EXPECT_EQ(lost.size(), 0);

    output.stopped = true;
    output.openFailure = QStringLiteral("no output");
    output.notes.clear();
    // With the reopen failing, this pluck emits outputFailed once and reaches no output.
    scheduler.pluck(40);
    EXPECT_EQ(lost.size(), 1);
    EXPECT_FALSE(output.isOpen());
    EXPECT_TRUE(output.notes.empty());
}

TEST_F(Scheduling, StopDropsEverythingStillToComeAndCloses) {
    scheduler.pianoPress(60);
    scheduler.pluck(40);
    scheduler.strum({45, 50, 55});
    scheduler.stop();
    EXPECT_FALSE(output.isOpen());
    output.notes.clear();
    scheduler.pianoRelease(60);
    scheduler.StrumTimer_Timer();
    // 5000 ms of note-off ticks, far past the 1800 ms ring; the off being searched for is
    // irrelevant and its result is ignored.
    runUntil(5000, {});
    EXPECT_TRUE(output.notes.empty());
}

}  // namespace
