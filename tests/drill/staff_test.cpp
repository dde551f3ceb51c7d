// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "staff.h"

namespace {
std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int y = from; y <= to; y += 8)
        v.push_back(y);
    return v;
}

}  // namespace

TEST(Staff, NotePositions) {
    const int lefts[] = {92,  108, 124, 140, 168, 184, 200, 216,
                         244, 260, 276, 292, 320, 336, 352, 368};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(noteLeft(i), lefts[i]);
    EXPECT_EQ(noteTop(0) + 4, lineHeight(0));
    EXPECT_EQ(lineHeight(16), 94);
    const QPoint head(noteLeft(5), noteTop(10));
    EXPECT_EQ(signLabelPos(head, Sign::Sharp), QPoint(176, noteTop(10) - 4));
    EXPECT_EQ(signLabelPos(head, Sign::Flat), QPoint(176, noteTop(10) - 5));
    EXPECT_EQ(signLabelPos({noteLeft(0), noteTop(0)}, Sign::Sharp).x(), 84);
}

// The lines of the mode table, read row by row. Odd steps stand in a space:
// lines above the staves reach down from the line below the note, lines
// below the treble staff reach to the line above it.
std::vector<int> expectedLines(ClefMode mode, int step) {
    const int y = lineHeight(step);
    const int lineAtOrBelow = step % 2 ? y + 4 : y;
    const int lineAtOrAbove = step % 2 ? y - 4 : y;
    switch (mode) {
        case ClefMode::Both:
            if (step <= 4)
                return range(lineAtOrBelow, 46);
            return step == 16 ? std::vector<int>{94} : std::vector<int>{};
        case ClefMode::Treble:
            if (step <= 4)
                return range(lineAtOrBelow, 46);
            // The first stroke below the treble staff lies on its bottom line, 86.
            return step >= 16 ? range(86, lineAtOrAbove) : std::vector<int>{};
        case ClefMode::Bass:
            return step <= 16 ? range(lineAtOrBelow, 94) : std::vector<int>{};
    }
    return {};
}

TEST(Staff, LedgerLinesForEveryStepInEveryMode) {
    for (ClefMode mode : {ClefMode::Both, ClefMode::Treble, ClefMode::Bass})
        for (int step = 0; step <= 27; ++step)
            EXPECT_EQ(ledgerLinesFor(mode, step), expectedLines(mode, step))
                << "mode " << int(mode) << " step " << step;
}

TEST(Staff, LedgerLineSpotChecks) {
    EXPECT_EQ(ledgerLinesFor(ClefMode::Both, 16), std::vector<int>{94});
    EXPECT_EQ(ledgerLinesFor(ClefMode::Both, 5), std::vector<int>{});
    EXPECT_EQ(ledgerLinesFor(ClefMode::Both, 4), std::vector<int>{46});
    EXPECT_EQ(ledgerLinesFor(ClefMode::Treble, 27),
              (std::vector<int>{86, 94, 102, 110, 118, 126, 134}));
    EXPECT_EQ(ledgerLinesFor(ClefMode::Bass, 0), range(30, 94));
    EXPECT_EQ(ledgerLinesFor(ClefMode::Bass, 17), std::vector<int>{});
    EXPECT_EQ(ledgerLinesFor(ClefMode::Bass, 14), (std::vector<int>{86, 94}));
    EXPECT_EQ(ledgerLinesFor(ClefMode::Bass, 15), std::vector<int>{94});
    EXPECT_EQ(ledgerStrokeHeights(46, Direction::Up, 0), (std::vector<int>{46, 38, 30}));
    EXPECT_EQ(ledgerStrokeHeights(86, Direction::Down, 19), (std::vector<int>{86, 94, 102}));
}
