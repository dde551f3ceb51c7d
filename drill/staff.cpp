// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "staff.h"

#include <cmath>
#include <set>

namespace {

constexpr int StaffLeft = 52;
constexpr int StaffWidth = 335;
constexpr int LinesApart = 8;
constexpr int StaffDepth = 4 * LinesApart;  // top line to bottom line

}  // namespace

std::vector<QRect> staffStrokes(ClefMode mode, int signatureWidth) {
    const StaffSpan span = staffSpanOf(mode);
    std::vector<int> tops{span.top};
    // With both clefs a second staff ends on the span's bottom: 134 - 32 = 102 down to 134, below
    // the treble staff from 54 to 86.
    if (mode == ClefMode::Both)
        tops.push_back(span.bottom - StaffDepth);
    std::vector<QRect> strokes;
    for (int top : tops)
        for (int y = top; y <= top + StaffDepth; y += LinesApart)
            strokes.emplace_back(StaffLeft, y, StaffWidth, 1);
    // Rows are counted inclusively: 134 + 1 - 54 = 81 for both staves.
    const int height = span.bottom + 1 - span.top;
    strokes.emplace_back(StaffLeft, span.top, 1, height);
    for (int bar = 0; bar < 4; ++bar)
        strokes.emplace_back(barLineX(signatureWidth, bar), span.top, 1, height);
    return strokes;
}

std::vector<int> ledgerStrokeHeights(int firstY, Direction direction, int step) {
    const int noteY = lineHeight(step);
    std::vector<int> heights;
    // Up walks y downward from firstY; a note in a space stops at the line on the staff's side:
    // from 46 to step 1 (y 34) gives 46 and 38.
    if (direction == Direction::Up) {
        for (int y = firstY; y >= noteY; y -= 8)
            heights.push_back(y);
    } else {
        for (int y = firstY; y <= noteY; y += 8)
            heights.push_back(y);
    }
    return heights;
}

std::vector<int> ledgerLinesFor(ClefMode mode, int step) {
    const int top = noteTop(step);
    // The set keeps each height once, sorted top to bottom, however the draws overlap.
    std::set<int> lines;
    auto draw = [&](int firstY, Direction direction) {
        const auto heights = ledgerStrokeHeights(firstY, direction, step);
        lines.insert(heights.begin(), heights.end());
    };
    if (step < 5)
        lines.insert(UpperLedgerY);
    switch (mode) {
        case ClefMode::Both:
            // Middle C sits at step 16, lineHeight 94.
            if (step == 16)
                lines.insert(MiddleLedgerY);
            // A noteTop below 43 means step 4 or less, since noteTop(4) is 42.
            if (top < 43)
                draw(UpperLedgerY, Direction::Up);
            break;
        case ClefMode::Treble:
            if (top < 43)
                draw(UpperLedgerY, Direction::Up);
            // Step 16 and beyond (noteTop 90 or more): step 18, at y 102, gets 86, 94 and 102.
            if (top > 86) {
                lines.insert(MiddleLedgerY);
                draw(86, Direction::Down);
            }
            break;
        case ClefMode::Bass:
            // A noteTop below 91 means step 16 or less; step 12 (y 78) gets 94 and the strokes 86
            // and 78.
            if (top < 91) {
                lines.insert(MiddleLedgerY);
                draw(86, Direction::Up);
            }
            break;
        case ClefMode::Alto:
        case ClefMode::Tenor: {
            // One staff of five lines, every 8 px down from its top line.
            const int topLine = mode == ClefMode::Alto ? AltoTopLineY : TenorTopLineY;
            if (lineHeight(step) < topLine)
                draw(topLine - 8, Direction::Up);
            if (lineHeight(step) > topLine + 32)
                draw(topLine + 40, Direction::Down);
            break;
        }
    }
    return {lines.begin(), lines.end()};
}

namespace {
// Where bar 0 would begin without a signature: a bar's width left of the
// first bar line.
constexpr int FirstBarLeft = 82;
constexpr int BarWidth = 76;
constexpr int NoteOffset = 10, NoteSpacing = 16;  // within a bar, without a signature

double barWidthAfter(int signatureWidth) {
    // Without a signature this is 304 / 4 = 76, equal to BarWidth, so noteLeftAfter and barLineX
    // then match noteLeft.
    return (StaffRight - FirstBarLeft - signatureWidth) / 4.0;
}
}  // namespace

int signatureWidth(Key key) {
    // Positive signs count sharps and negative ones flats: three sharps take 30 px, two flats 14.
    return std::abs(key.signs) * (key.signs > 0 ? SharpAdvance : FlatAdvance);
}

int noteLeftAfter(int signatureWidth, int note) {
    const int barIndex = note / 4;
    const int place = note % 4;
    const double bar = barWidthAfter(signatureWidth);
    // Places inside a bar scale with the bar's width: a 30 px signature gives bars of 68.5 px, and
    // note 5 lands at 82 + 30 + 68.5 + 26 × 68.5 / 76, about 204.
    const double inBar = (NoteOffset + NoteSpacing * place) * bar / BarWidth;
    return int(std::lround(FirstBarLeft + signatureWidth + bar * barIndex + inBar));
}

int barLineX(int signatureWidth, int bar) {
    // Bar 3 always ends at StaffRight, since four bar widths fill what the signature leaves.
    return int(
        std::lround(FirstBarLeft + signatureWidth + barWidthAfter(signatureWidth) * (bar + 1)));
}

std::vector<PlacedSign> signatureSigns(Key key, ClefMode mode) {
    const Accidental sign = key.signs > 0 ? Accidental::Sharp : Accidental::Flat;
    const int advance = key.signs > 0 ? SharpAdvance : FlatAdvance;
    std::vector<PlacedSign> signs;
    for (const Clef clef : clefsOf(mode)) {
        // Each staff's signs restart at SignatureLeft.
        int x = SignatureLeft;
        for (const int step : signatureSteps(key, clef)) {
            signs.push_back({sign, QPointF(x, signHeight(step))});
            x += advance;
        }
    }
    return signs;
}

QPointF inlineSignPos(int noteLeft, int step, Accidental sign) {
    const int width = sign == Accidental::Sharp  ? SharpWidth
                      : sign == Accidental::Flat ? FlatWidth
                                                 : NaturalWidth;
    // The sign's right edge stands SignGap left of the note: a sharp before a note at 92 starts at
    // 82.
    return {double(noteLeft - SignGap - width), signHeight(step)};
}

StaffSpan staffSpanOf(ClefMode mode) {
    switch (mode) {
        case ClefMode::Both:
            return {lineHeight(6), lineHeight(26)};
        case ClefMode::Treble:
            return {lineHeight(6), lineHeight(14)};
        case ClefMode::Bass:
            return {lineHeight(18), lineHeight(26)};
        case ClefMode::Alto:
            return {AltoTopLineY, AltoTopLineY + 32};
        case ClefMode::Tenor:
            // Tenor, and any value outside the enumerators, falls through to the tenor span below.
            break;
    }
    return {TenorTopLineY, TenorTopLineY + 32};
}
