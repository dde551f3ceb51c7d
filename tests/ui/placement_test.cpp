// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "placement.h"

// A screen whose free area runs from 0 to 9600 twips (640 px), as a
// 1280-px screen at scale 2 has it.
TEST(KeptWithin, MovesAWindowOnlyAsFarAsTheScreenNeedsIt) {
    const struct {
        double start, length, expected;
    } cases[] = {
        {2100, 6600, 2100},  // fits where it is meant to be
        {0, 9600, 0},        // exactly as wide as the screen
        {-300, 6600, 0},     // beyond the start edge
        {4000, 6600, 3000},  // beyond the end edge: flush with it
        {-1200, 10800, 0},   // wider than the screen, centred: from the start edge
        {-5000, 10800, 0},   // wider, far beyond the start
        {5000, 10800, 0},    // wider, beyond the end
        {-20000, 2160, 0},   // slid far off
    };
    for (const auto& c : cases)
        EXPECT_EQ(keptWithin(c.start, c.length, 0, 9600), c.expected)
            << c.start << " + " << c.length;
}

TEST(KeptWithin, AnAreaAwayFromTheOrigin) {
    // A second screen to the right of the first, with a panel above.
    EXPECT_EQ(keptWithin(14000, 3000, 15360, 30720), 15360);
    EXPECT_EQ(keptWithin(29000, 3000, 15360, 30720), 27720);
    EXPECT_EQ(keptWithin(-100, 2160, 420, 11520), 420);
}

TEST(PlaceBelow, CentredBelowTheMainWindowWhichGoesUpWhereTheScreenIsTooShort) {
    const QRectF screen(0, 0, 15360, 11520);
    const struct {
        const char* what;
        QRectF main;
        BelowPlace expected;
    } cases[] = {
        {"room below", {4380, 3840, 6600, 3840}, {2280, 7680, 3840}},
        {"just room", {4380, 5520, 6600, 3840}, {2280, 9360, 5520}},
        {"the two go up together", {4380, 6000, 6600, 3840}, {2280, 9360, 5520}},
        {"kept within the sides", {-1000, 3840, 6600, 3840}, {0, 7680, 3840}},
        {"taller than the screen: the main window at its top",
         {4380, 3840, 6600, 10000},
         {2280, 9360, 0}},
        {"the main window far above the screen stays", {4380, -9000, 6600, 3840}, {2280, 0, -9000}},
    };
    for (const auto& c : cases) {
        const BelowPlace place = placeBelow(c.main, QSizeF(10800, 2160), screen);
        EXPECT_EQ(place.left, c.expected.left) << c.what;
        EXPECT_EQ(place.top, c.expected.top) << c.what;
        EXPECT_EQ(place.mainTop, c.expected.mainTop) << c.what;
    }
}
