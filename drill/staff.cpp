// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "staff.h"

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

LedgerLines ledgerLinesFor(ClefMode mode, int step) {
    const int top = noteTop(step);
    LedgerLines lines;
    lines.upperElement = step < 5;
    auto draw = [&](int firstY, Direction direction) {
        const auto heights = ledgerStrokeHeights(firstY, direction, step);
        lines.strokes.insert(lines.strokes.end(), heights.begin(), heights.end());
    };
    switch (mode) {
        case ClefMode::Both:
            lines.middleElement = step == 16;
            if (top < 43)
                draw(UpperLedgerY, Direction::Up);
            break;
        case ClefMode::Treble:
            if (top < 43)
                draw(UpperLedgerY, Direction::Up);
            lines.middleElement = top > 86;
            if (lines.middleElement)
                draw(86, Direction::Down);
            break;
        case ClefMode::Bass:
            lines.middleElement = top < 91;
            if (lines.middleElement)
                draw(86, Direction::Up);
            break;
    }
    return lines;
}

Arrangement arrangementFor(Instrument instrument, bool rotated) {
    switch (instrument) {
        case Instrument::Guitar:
            return {rotated ? 0 : 1, false, true, false, true};
        case Instrument::Piano:
            return {-1, false, true, true, false};
        case Instrument::NoteNames:
            return {-1, true, false, std::nullopt, false};
    }
    return {};
}
