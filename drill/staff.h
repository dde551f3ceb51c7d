// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <vector>

#include "choices.h"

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

// The sign labels stand 8 px left of their note; "#" 4 px and "b" 5 px above its top.
constexpr QPoint sharpLabelPos(int note, int step) {
    return {noteLeft(note) - 8, noteTop(step) - 4};
}
constexpr QPoint flatLabelPos(int note, int step) {
    return {noteLeft(note) - 8, noteTop(step) - 5};
}

enum class Direction { Up, Down };

// Heights of the strokes drawn from a first line towards the note's own
// line height, every 8 px, the note's line included.
std::vector<int> ledgerStrokeHeights(int firstY, Direction direction, int step);

// The heights of the ledger lines a note at a step needs in a clef mode, top
// to bottom: middle C's at 94, and those beyond the staff shown.
std::vector<int> ledgerLinesFor(ClefMode mode, int step);
