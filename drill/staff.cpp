// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "staff.h"

#include <set>

namespace {

constexpr int StaffLeft = 52;
constexpr int StaffWidth = 335;
constexpr int BarColumns[] = {52, 158, 234, 310, 386};
constexpr int TrebleTopLine = 54;
constexpr int BassTopLine = 102;
constexpr int LinesApart = 8;
constexpr int StaffDepth = 4 * LinesApart;  // top line to bottom line

}  // namespace

std::vector<QRect> staffStrokes(ClefMode mode) {
    const bool treble = mode != ClefMode::Bass;
    const bool bass = mode != ClefMode::Treble;
    std::vector<int> tops;
    if (treble)
        tops.push_back(TrebleTopLine);
    if (bass)
        tops.push_back(BassTopLine);
    std::vector<QRect> strokes;
    for (int top : tops)
        for (int y = top; y <= top + StaffDepth; y += LinesApart)
            strokes.emplace_back(StaffLeft, y, StaffWidth, 1);
    const int first = treble ? TrebleTopLine : BassTopLine;
    const int last = (bass ? BassTopLine : TrebleTopLine) + StaffDepth;
    for (int x : BarColumns)
        strokes.emplace_back(x, first, 1, last + 1 - first);
    return strokes;
}

std::vector<int> ledgerStrokeHeights(int firstY, Direction direction, int step) {
    const int noteY = lineHeight(step);
    std::vector<int> heights;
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
    std::set<int> lines;
    auto draw = [&](int firstY, Direction direction) {
        const auto heights = ledgerStrokeHeights(firstY, direction, step);
        lines.insert(heights.begin(), heights.end());
    };
    if (step < 5)
        lines.insert(UpperLedgerY);
    switch (mode) {
        case ClefMode::Both:
            if (step == 16)
                lines.insert(MiddleLedgerY);
            if (top < 43)
                draw(UpperLedgerY, Direction::Up);
            break;
        case ClefMode::Treble:
            if (top < 43)
                draw(UpperLedgerY, Direction::Up);
            if (top > 86) {
                lines.insert(MiddleLedgerY);
                draw(86, Direction::Down);
            }
            break;
        case ClefMode::Bass:
            if (top < 91) {
                lines.insert(MiddleLedgerY);
                draw(86, Direction::Up);
            }
            break;
    }
    return {lines.begin(), lines.end()};
}
