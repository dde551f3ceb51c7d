// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "motion.h"
#include "steps.h"

namespace {

// 15 twips per pixel, so a 768-pixel screen is 11520 twips.
const double Screen768 = 768 * 15;  // twips
// (1024 − 440) / 2 = 292 px, and 292 × 15 = 4380.
const double CentredLeft = 4380;    // a 440-px window centred on a 1024-px screen
// 440 px × 15.
const double MainWidth = 6600;

struct SlideRun {
    int ticks = 0;
    double left = 0;
    float speed = 0;
};

// Steps until slideAwayStep reports done, with a cap of 1000 so a slide that never ends cannot
// hang the test. The tick that reports done is counted too.
SlideRun slideAway(double left, float speed, double slowing, double screenHeight) {
    SlideRun run{0, left, speed};
    for (bool done = false; !done && run.ticks < 1000; ++run.ticks) {
        const SlideStep s =
            slideAwayStep(run.left, run.speed, slowing, slideUnit(screenHeight), MainWidth);
        run.left = s.left;
        run.speed = s.speed;
        done = s.done;
    }
    return run;
}

}  // namespace

// Ties go to the even neighbour: 4380.5 becomes 4380 but 4381.5 becomes 4382, and -2.5 becomes -2.
TEST(Rounding, HalvesGoToTheEvenNumber) {
    const struct {
        double x;
        int rounded;
    } cases[] = {{0.5, 0},         {1.5, 2},       {2.5, 2},       {-0.5, 0},        {-1.5, -2},
                 {-2.5, -2},       {4380.4, 4380}, {4380.5, 4380}, {4381.5, 4382},   {4380.6, 4381},
                 {-4379.5, -4380}, {514.5, 514},   {515.5, 516},   {-6600.49, -6600}};
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.x), c.rounded) << c.x;
}

// Hidden means strictly beyond the edge: a left of −6600 with width 6600 only touches it. Both
// slideUnit values equal the height over 32: 11520 / 32 = 360 and 16200 / 32 = 506.25.
TEST(Rounding, HiddenMeansWhollyBeyondTheLeftEdge) {
    EXPECT_FALSE(isHidden(-6600, 6600));
    EXPECT_TRUE(isHidden(-6600.01, 6600));
    EXPECT_FALSE(isHidden(0, 0));
    EXPECT_EQ(slideUnit(Screen768), 360);
    EXPECT_EQ(slideUnit(1080 * 15), 506.25);
}

// 3840 / 32 = 120 per tick, and top rises by 60 a tick, 1920 in all, so the window grows about its
// middle.
TEST(Opening, MainWindowGrowsToExactly3840In32Ticks) {
    HeightStep s{0, 5000, false};
    int ticks = 0;
    while (!s.done) {
        s = mainOpeningStep(s.height, s.top);
        ++ticks;
    }
    EXPECT_EQ(ticks, 32);
    EXPECT_EQ(s.height, 3840);
    EXPECT_EQ(s.top, 5000 - 1920);
}

// 3720 + 120 lands exactly on 3840 and is done, and 3750 is clamped to 3840. Top moves by 60 in
// every case, clamped or not.
TEST(Opening, MainWindowClampsOnlyAt3840) {
    const struct {
        double height;
        double grown;
        bool done;
    } cases[] = {{3600, 3720, false}, {3700, 3820, false}, {3720, 3840, true}, {3750, 3840, true}};
    for (const auto& c : cases) {
        const HeightStep s = mainOpeningStep(c.height, 100);
        EXPECT_EQ(s.height, c.grown) << c.height;
        EXPECT_EQ(s.top, 40) << c.height;
        EXPECT_EQ(s.done, c.done) << c.height;
    }
}

// 3000 / 120 = 25 opening ticks, with top 6000 − 1500. Folding takes 120 off each tick, and the
// last one, from 120, goes straight to 0.
TEST(Opening, AboutWindowOpensAndClosesIn25TicksEach) {
    HeightStep s{0, 6000, false};
    int opening = 0;
    while (!s.done) {
        s = aboutOpeningStep(s.height, s.top);
        ++opening;
    }
    EXPECT_EQ(opening, 25);
    EXPECT_EQ(s.height, 3000);  // not clamped to 2900
    EXPECT_EQ(s.top, 4500);

    int closing = 0;
    for (SizeStep shut{s.height, false}; !shut.done; ++closing)
        shut = foldShutStep(shut.size);
    EXPECT_EQ(closing, 25);
}

// 240 − 120 still leaves 120. Anything below 240 would end under 120, so it goes to 0 and is done.
TEST(Opening, FoldingShutEndsBelow120AtHeightZero) {
    const struct {
        double height;
        double next;
        bool done;
    } cases[] = {{240, 120, false}, {239, 0, true}, {130, 0, true}, {0, 0, true}};
    for (const auto& c : cases) {
        const SizeStep s = foldShutStep(c.height);
        EXPECT_EQ(s.size, c.next) << c.height;
        EXPECT_EQ(s.done, c.done) << c.height;
    }
}

// 200 comes off each tick: 3840 − 18 × 200 = 240 at index 17, and the 19th tick is the last. Top
// moves 100 a tick, 1900 in all.
TEST(Exit, FoldTakes19TicksToAThinLineAcrossTheMiddle) {
    HeightStep s{3840, 3000, false};
    std::vector<double> heights;
    while (!s.done) {
        s = exitFoldStep(s.height, s.top);
        heights.push_back(s.height);
    }
    ASSERT_EQ(heights.size(), 19u);
    EXPECT_EQ(heights[0], 3640);
    EXPECT_EQ(heights[1], 3440);
    EXPECT_EQ(heights[17], 240);
    EXPECT_EQ(s.height, 45);  // 40 after the step, then set to 45
    EXPECT_EQ(s.top, 3000 + 1900);
}

// The step unit scales with the screen height, so a taller screen leaves in fewer ticks.
TEST(Slides, TicksToLeaveTheScreenFollowTheScreenHeight) {
    const struct {
        const char* what;
        float start;
        double slowing;
        double screenHeight;
        int ticks;
    } cases[] = {
        {"slide-out, 768 px", HideStartSpeed, HideSlowing, Screen768, 37},
        {"slide-out, 1080 px", HideStartSpeed, HideSlowing, 1080 * 15, 33},
        {"exit phase 3, 768 px", ExitStartSpeed, ExitSlowing, Screen768, 51},
        {"exit phase 3, 1080 px", ExitStartSpeed, ExitSlowing, 1080 * 15, 46},
    };
    for (const auto& c : cases) {
        const SlideRun run = slideAway(CentredLeft, c.start, c.slowing, c.screenHeight);
        EXPECT_EQ(run.ticks, c.ticks) << c.what;
        EXPECT_TRUE(isHidden(run.left, MainWidth)) << c.what;
    }
}

TEST(Slides, SlideOutDriftsRightSevenTicksFirst) {
    double left = CentredLeft, rightmost = left;
    float speed = HideStartSpeed;
    for (int tick = 1; tick <= 8; ++tick) {
        const SlideStep s = slideAwayStep(left, speed, HideSlowing, 360, MainWidth);
        EXPECT_EQ(s.left > left, tick <= 7) << tick;
        left = s.left;
        speed = s.speed;
        rightmost = std::max(rightmost, left);
    }
    EXPECT_NEAR(rightmost - CentredLeft, 554.4, 1e-3);
}

// After 13 ticks to the right the speed has slowed to zero, so the 14th moves nothing. 1638 is
// 4.55 units of 360.
TEST(Slides, ExitSlideDriftsRight13TicksAndStandsStillOnThe14th) {
    double left = CentredLeft;
    float speed = ExitStartSpeed;
    for (int tick = 1; tick <= 14; ++tick) {
        const SlideStep s = slideAwayStep(left, speed, ExitSlowing, 360, MainWidth);
        if (tick <= 13) {
            EXPECT_GT(s.left, left) << tick;
        }
        left = s.left;
        speed = s.speed;
    }
    EXPECT_NEAR(speed, 0, 1e-6);
    EXPECT_NEAR(left - CentredLeft, 1638, 1e-3);
}

// The slide back starts from wherever and at whatever speed the slide-out ended, across three
// screen heights and several starts, including off-screen ones. It takes the same number of ticks
// and ends exactly on the rounded start.
TEST(Slides, RestoreTakesAsManyTicksAsTheSlideOutAndLandsOnHome) {
    for (double screenHeight : {Screen768, 1080.0 * 15, 1440.0 * 15}) {
        for (double start : {CentredLeft, 4387.5, 15.0, -2000.0}) {
            const int home = roundHalfEven(start);
            const SlideRun out = slideAway(start, HideStartSpeed, HideSlowing, screenHeight);
            double left = out.left, rightmost = left;
            float speed = out.speed;
            int ticks = 0;
            for (bool done = false; !done && ticks < 1000; ++ticks) {
                const SlideStep s = restoreStep(left, speed, slideUnit(screenHeight), home);
                left = s.left;
                speed = s.speed;
                done = s.done;
                rightmost = std::max(rightmost, left);
            }
            EXPECT_EQ(ticks, out.ticks) << screenHeight << " " << start;
            EXPECT_EQ(left, home) << screenHeight << " " << start;
            // It passes home to the right by the slide-out's drift before it turns.
            EXPECT_NEAR(rightmost - start, 1.54 * slideUnit(screenHeight), 1e-2);
        }
    }
}

// A unit of 0 keeps left from moving, so only the stop test is exercised. Once done, left snaps to
// home.
TEST(Slides, RestoreStopTest) {
    const struct {
        const char* what;
        double left;
        float speed;
        bool done;
    } cases[] = {
        {"still moving in fast", -9000, -2.0f, false},
        {"speed negative, past home", 4000, -0.2f, false},
        {"speed positive, right of home", 4500, 0.1f, false},
        {"speed positive, left of home", 4379, 0.1f, true},
        {"speed positive, within the speed of home", 4380.1, 0.3f, true},
        // The sum is taken in single precision: 4380 + 0.0002 rounds to 4380.
        {"a hair right of home", 4380.0001, -0.0698f, false},
    };
    for (const auto& c : cases) {
        const SlideStep s = restoreStep(c.left, c.speed, 0, 4380);
        EXPECT_EQ(s.done, c.done) << c.what;
        EXPECT_EQ(s.left, c.done ? 4380 : c.left) << c.what;
    }
}

// 356 + 4 wraps to 0, so the angle stays within 0 to 356.
TEST(PulsingLine, AngleStepsBy4AndWraps) {
    const int cases[][2] = {{0, 4}, {4, 8}, {352, 356}, {356, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(nextLineAngle(c[0]), c[1]) << c[0];
}

// The ends sit at 163 ± 100·sin(angle), with 163 half of 326. At 90 degrees they reach 263 and 63,
// and past 180 degrees the sides are swapped.
TEST(PulsingLine, EndsAreCentredAndSwapSidesEachHalfCycle) {
    const struct {
        int angle;
        double x1, x2;
    } cases[] = {{0, 163, 163},
                 {4, 163 + 6.9756, 163 - 6.9756},
                 {90, 263, 63},
                 {180, 163, 163},
                 {270, 63, 263}};
    for (const auto& c : cases) {
        const LineEnds ends = pulseLineEnds(c.angle, 326);
        EXPECT_NEAR(ends.x1, c.x1, 1e-3) << c.angle;
        EXPECT_NEAR(ends.x2, c.x2, 1e-3) << c.angle;
    }
}
