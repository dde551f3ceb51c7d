// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "readingclock.h"

namespace {

// Each event stands for one call on the clock, and apply maps it. Each pause has a pair of events
// that take the same ReadingPause reason.
enum class Event { Start, Hide, Show, BoxOpens, BoxCloses, MenuOpens, MenuCloses };

// at is the time the injected clock returns while this step's event is applied.
struct Step {
    qint64 at;  // ms on the test's clock
    Event event;
};

// answeredAt is the time at which elapsedMs is read. expectedMs is the time the note was readable,
// with pauses left out.
struct ClockCase {
    std::string name;
    std::vector<Step> steps;
    qint64 answeredAt;
    qint64 expectedMs;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

void apply(ReadingClock& clock, Event event) {
    switch (event) {
        case Event::Start:
            clock.start();
            break;
        case Event::Hide:
            clock.pause(ReadingPause::Hidden);
            break;
        case Event::Show:
            clock.resume(ReadingPause::Hidden);
            break;
        case Event::BoxOpens:
            clock.pause(ReadingPause::Box);
            break;
        case Event::BoxCloses:
            clock.resume(ReadingPause::Box);
            break;
        case Event::MenuOpens:
            clock.pause(ReadingPause::Menu);
            break;
        case Event::MenuCloses:
            clock.resume(ReadingPause::Menu);
            break;
    }
}

class ReadingClockCases : public testing::TestWithParam<ClockCase> {};

// The clock reads now through the captured reference on every call. The test sets now to each
// step's time before applying that step, then sets it to the answer time before reading.
TEST_P(ReadingClockCases, ReadsTheTimeTheNoteWasReadable) {
    qint64 now = 1000;
    ReadingClock clock([&now] { return now; });
    for (const Step& step : GetParam().steps) {
        now = step.at;
        apply(clock, step.event);
    }
    now = GetParam().answeredAt;
    EXPECT_EQ(clock.elapsedMs(), GetParam().expectedMs);
}

using E = Event;
// Worked examples. HiddenTimeExcluded counts 2000 to 2500 and 9500 to 10000, so 500 + 500 = 1000.
// FirstNoteAfterAChoiceInTheMenu starts at 5100 while the menu is open, so it counts from 5150 to
// 5950, which is 800. BoxWhileHiddenRunsOnlyWhenBothEnd counts 100 ms, stays stopped until the box
// closes at 4000, then adds 50, for 150. ReadWhilePaused stays frozen at 400. The final lambda
// names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Rules, ReadingClockCases,
    testing::Values(
        ClockCase{"PlainAnswer", {{2000, E::Start}}, 3250, 1250},
        ClockCase{"EachNoteFromThePreviousAnswer", {{2000, E::Start}, {3000, E::Start}}, 3400, 400},
        ClockCase{"HiddenTimeExcluded",
                  {{2000, E::Start}, {2500, E::Hide}, {9500, E::Show}},
                  10000,
                  1000},
        ClockCase{"BoxTimeExcluded",
                  {{2000, E::Start}, {2100, E::BoxOpens}, {4100, E::BoxCloses}},
                  4300,
                  300},
        ClockCase{"MenuTimeExcluded",
                  {{2000, E::Start}, {2100, E::MenuOpens}, {5100, E::MenuCloses}},
                  5300,
                  300},
        // A choice in the menu draws a new exercise while the menu is open:
        // its first note counts from the menu's closing.
        ClockCase{"FirstNoteAfterAChoiceInTheMenu",
                  {{2000, E::Start}, {2100, E::MenuOpens}, {5100, E::Start}, {5150, E::MenuCloses}},
                  5950,
                  800},
        // The sixteenth answer opens the result box, the new exercise comes
        // while it is open, and the first note counts from its closing.
        ClockCase{"FirstNoteOfARound",
                  {{2000, E::Start}, {2000, E::BoxOpens}, {2000, E::Start}, {7000, E::BoxCloses}},
                  7800,
                  800},
        ClockCase{"PauseAndResumeTwice",
                  {{2000, E::Start},
                   {2100, E::Hide},
                   {3100, E::Show},
                   {3200, E::BoxOpens},
                   {5200, E::BoxCloses}},
                  5500,
                  500},
        ClockCase{"PauseWhilePausedCountsOnce",
                  {{2000, E::Start}, {2100, E::Hide}, {2200, E::Hide}, {3100, E::Show}},
                  3200,
                  200},
        ClockCase{"BoxWhileHiddenRunsOnlyWhenBothEnd",
                  {{2000, E::Start},
                   {2100, E::Hide},
                   {2200, E::BoxOpens},
                   {3000, E::Show},
                   {4000, E::BoxCloses}},
                  4050,
                  150},
        ClockCase{
            "ResumeWithoutPauseChangesNothing", {{2000, E::Start}, {2500, E::Show}}, 2600, 600},
        ClockCase{"ReadWhilePaused", {{2000, E::Start}, {2400, E::BoxOpens}}, 9000, 400}),
    [](const testing::TestParamInfo<ClockCase>& info) { return info.param.name; });

}  // namespace
