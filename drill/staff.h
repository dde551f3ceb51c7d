// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

#include "choices.h"
#include "writtennote.h"

// Where things stand on the main window, in pixels.
constexpr int lineHeight(int step) {
    return 4 * step + 30;
}
constexpr int noteLeft(int note) {
    return 92 + 16 * (note % 4) + 76 * (note / 4);
}
constexpr int noteTop(int step) {
    return 4 * step + 26;
}
inline constexpr int NoteSize = 9;
inline constexpr int MiddleLedgerY = 94;  // middle C between the staves
inline constexpr int UpperLedgerY = 46;   // first ledger line above the treble staff

// What is drawn beside a note head, wherever a staff stands: its top left
// is given. A sign stands 8 px left of its note, "#" 4 px and "b" 5 px above
// its top; a ledger line reaches from 3 px left of the note to 12 px right.
constexpr QPoint signLabelPos(QPoint noteTopLeft, Sign sign) {
    return {noteTopLeft.x() - 8, noteTopLeft.y() - (sign == Sign::Flat ? 5 : 4)};
}
struct LedgerStroke {
    QPoint from, to;
    QRect rect() const { return {from, to}; }
};
constexpr LedgerStroke ledgerStroke(int noteLeft, int y) {
    return {{noteLeft - 3, y}, {noteLeft + 12, y}};
}

// The staves' lines and the bar lines that join them, as the clef mode shows
// them, in window pixels: each line one pixel high, each bar line one wide.
std::vector<QRect> staffStrokes(ClefMode mode);

enum class Direction { Up, Down };

// Heights of the strokes drawn from a first line towards the note's own
// line height, every 8 px, the note's line included.
std::vector<int> ledgerStrokeHeights(int firstY, Direction direction, int step);

// The heights of the ledger lines a note at a step needs in a clef mode, top
// to bottom: middle C's at 94, and those beyond the staff shown.
std::vector<int> ledgerLinesFor(ClefMode mode, int step);
