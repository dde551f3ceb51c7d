// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "assets.h"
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
        case ClefMode::Alto:
        case ClefMode::Tenor: {
            // Lines beyond the five of the staff, its top line G4 or E4.
            const int top = mode == ClefMode::Alto ? 78 : 86;
            if (y < top)
                return range(lineAtOrBelow, top - 8);
            return y > top + 32 ? range(top + 40, lineAtOrAbove) : std::vector<int>{};
        }
    }
    return {};
}

TEST(Staff, LedgerLinesForEveryStepInEveryMode) {
    for (ClefMode mode :
         {ClefMode::Both, ClefMode::Treble, ClefMode::Bass, ClefMode::Alto, ClefMode::Tenor})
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

// The bars share the staff right of the signature evenly, each note in its
// bar as far along as without one; without a signature nothing moves.
TEST(Staff, BarsSpreadEvenlyAfterTheSignature) {
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(noteLeftAfter(0, i), noteLeft(i));
    EXPECT_EQ(barLineX(0, 0), 158);
    EXPECT_EQ(barLineX(0, 3), StaffRight);
    for (int signs = -7; signs <= 7; ++signs) {
        const int width = signatureWidth(Key{signs});
        SCOPED_TRACE(signs);
        EXPECT_EQ(width, std::abs(signs) * (signs > 0 ? SharpAdvance : FlatAdvance));
        const double bar = (StaffRight - SignatureLeft - width) / 4.0;
        EXPECT_EQ(barLineX(width, 3), StaffRight);
        int barLeft = SignatureLeft + width;
        for (int b = 0; b < 4; ++b) {
            EXPECT_LE(std::abs(barLineX(width, b) - barLeft - bar), 1.0);
            for (int i = 4 * b; i < 4 * b + 4; ++i) {
                EXPECT_GT(noteLeftAfter(width, i), barLeft + 6);
                EXPECT_LT(noteLeftAfter(width, i) + NoteSize, barLineX(width, b));
                if (i % 4) {
                    EXPECT_GE(noteLeftAfter(width, i) - noteLeftAfter(width, i - 1), 12);
                }
            }
            barLeft = barLineX(width, b);
        }
    }
    EXPECT_EQ(noteLeftAfter(signatureWidth(Key{1}), 0), 102);
    EXPECT_EQ(barLineX(signatureWidth(Key{1}), 0), 166);
}

TEST(Staff, SignatureSignsOnEveryStaffShown) {
    // G major: F5 on the treble staff, F3 on the bass staff.
    EXPECT_EQ(signatureSigns(Key{1}, ClefMode::Both),
              (std::vector<PlacedSign>{{Accidental::Sharp, {82, 54.5}},
                                       {Accidental::Sharp, {82, 110.5}}}));
    // B flat major on the alto staff: B3, then E4 a flat's width on.
    EXPECT_EQ(
        signatureSigns(Key{-2}, ClefMode::Alto),
        (std::vector<PlacedSign>{{Accidental::Flat, {82, 98.5}}, {Accidental::Flat, {89, 86.5}}}));
    EXPECT_TRUE(signatureSigns(Key{}, ClefMode::Tenor).empty());
    EXPECT_EQ(inlineSignPos(100, 16, Accidental::Sharp), QPointF(90, 94.5));
    EXPECT_EQ(inlineSignPos(100, 16, Accidental::Natural), QPointF(94, 94.5));
}

TEST(Staff, CClefStavesKeepEveryNoteAtItsHeight) {
    EXPECT_EQ(staffSpanOf(ClefMode::Alto).top, lineHeight(12));      // G4
    EXPECT_EQ(staffSpanOf(ClefMode::Alto).bottom, lineHeight(20));   // F3
    EXPECT_EQ(staffSpanOf(ClefMode::Tenor).top, lineHeight(14));     // E4
    EXPECT_EQ(staffSpanOf(ClefMode::Tenor).bottom, lineHeight(22));  // D3
    struct Case {
        ClefMode mode;
        int step;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {ClefMode::Alto, 12, {}},
        {ClefMode::Alto, 20, {}},
        {ClefMode::Alto, 16, {}},  // middle C is the alto staff's middle line
        {ClefMode::Alto, 11, {}},
        {ClefMode::Alto, 10, {70}},
        {ClefMode::Alto, 9, {70}},
        {ClefMode::Alto, 21, {}},
        {ClefMode::Alto, 22, {118}},
        {ClefMode::Alto, 27, {118, 126, 134}},
        {ClefMode::Alto, 0, range(30, 70)},
        {ClefMode::Tenor, 13, {}},
        {ClefMode::Tenor, 12, {78}},
        {ClefMode::Tenor, 23, {}},
        {ClefMode::Tenor, 24, {126}},
        {ClefMode::Tenor, 27, {126, 134}},
        {ClefMode::Tenor, 4, range(46, 78)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ledgerLinesFor(c.mode, c.step), c.lines) << int(c.mode) << " " << c.step;
}

// The music signs fit the room the staff gives them: before their note, and
// in the signature, each clear of the next.
TEST(Staff, SignsFitTheirRoom) {
    const struct {
        SignGlyph glyph;
        int width;
        int advance;
    } signs[] = {{SignGlyph::Sharp, SharpWidth, SharpAdvance},
                 {SignGlyph::Flat, FlatWidth, FlatAdvance},
                 {SignGlyph::Natural, NaturalWidth, FlatAdvance}};
    for (const auto& sign : signs) {
        const QRectF bounds = signOutline(sign.glyph).boundingRect();
        EXPECT_GE(bounds.left(), 0.0);
        EXPECT_LE(bounds.right(), sign.width + 0.1);
        EXPECT_LE(bounds.right() + 0.95, sign.advance);
        // Within two staff spaces of its line or space, clear of the notes two steps off.
        EXPECT_LE(bounds.bottom(), 9.0);
        EXPECT_GE(bounds.top(), -9.0);
    }
}
