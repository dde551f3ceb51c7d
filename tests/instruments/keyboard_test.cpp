// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>

#include "keyboard.h"
#include "writtennote.h"

// Every pitch code an exercise can ask, F2 to E6 with the half steps above
// C, D, F, G and A, has exactly one key, and no key sounds anything else.
TEST(KeyboardKeys, EveryPitchOfTheStaffHasExactlyOneKey) {
    std::set<PitchCode> keyPitches;
    for (int i = 0; i < WhiteKeyCount; ++i)
        keyPitches.insert(whiteKeyPitch(i));
    for (const BlackKey& key : BlackKeys)
        keyPitches.insert(key.code);
    EXPECT_EQ(keyPitches.size(), size_t(WhiteKeyCount + BlackKeyCount));

    std::set<PitchCode> staffPitches;
    for (int step = FirstStaffStep; step <= LastStaffStep; ++step) {
        const int code = int(codeOfStep(step));
        staffPitches.insert(code);
        if (letterTakesSharp(code) && code < 30)
            staffPitches.insert(code + 0.5);
    }
    EXPECT_EQ(keyPitches, staffPitches);

    for (PitchCode code : staffPitches) {
        const auto key = keyOfPitch(code);
        ASSERT_TRUE(key) << code;
        EXPECT_EQ(key->black, isBlackKey(code)) << code;
        EXPECT_EQ(key->black ? BlackKeys[key->index].code : whiteKeyPitch(key->index), code);
    }
}

TEST(KeyboardKeys, PitchesWithoutAKey) {
    // Outside the keyboard, and the half steps above B and E.
    for (PitchCode code : {2.0, 31.0, 2.5, 30.5, 6.5, 9.5, 20.5})
        EXPECT_FALSE(keyOfPitch(code)) << code;
}

// From height 0 the window opens in 18 ticks to 2160 and closes from there
// in 18; a window caught at 1080 while opening closes on the ninth tick.
TEST(KeyboardMotion, OpeningAndClosingTicks) {
    struct Case {
        SizeStep (*step)(double);
        double from;
        int ticks;
        double end;
    };
    const Case cases[] = {
        {keyboardOpeningStep, 0, 18, 2160}, {keyboardOpeningStep, 1080, 9, 2160},
        {foldShutStep, 2160, 18, 0},        {foldShutStep, 1080, 9, 0},
        {foldShutStep, 100, 1, 0},
    };
    for (const Case& c : cases) {
        SizeStep s{c.from, false};
        int ticks = 0;
        while (!s.done && ticks < 100) {
            s = c.step(s.size);
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks) << c.from;
        EXPECT_EQ(s.size, c.end) << c.from;
    }
}
