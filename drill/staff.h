// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <vector>

#include "choices.h"
#include "key.h"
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
// The top lines of the C-clef staves: G4 for the alto clef, E4 for the tenor.
inline constexpr int AltoTopLineY = 78;
inline constexpr int TenorTopLineY = 86;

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

// A key signature stands right of the clef, its signs this far apart; the
// four bars then share what is left of the staff evenly, so that without a
// signature every note and bar line stands where noteLeft puts it.
inline constexpr int SignatureLeft = 82;
inline constexpr int SharpAdvance = 10;
inline constexpr int FlatAdvance = 7;
inline constexpr int StaffRight = 386;  // the last bar line
int signatureWidth(Key key);
int noteLeftAfter(int signatureWidth, int note);
// The line that ends bar 0 to 3.
int barLineX(int signatureWidth, int bar);

// A sign to draw: its kind at the left edge and the height of the line or
// space it stands for, in window pixels.
struct PlacedSign {
    Accidental sign;
    QPointF at;
    bool operator==(const PlacedSign&) const = default;
};
// The middle of the line or space of a step.
constexpr double signHeight(int step) {
    return lineHeight(step) + 0.5;
}
// The signature's signs on every staff of the clef mode.
std::vector<PlacedSign> signatureSigns(Key key, ClefMode mode);

// The widths of the music signs, which stand this far left of their note.
inline constexpr int SharpWidth = 9, FlatWidth = 5, NaturalWidth = 5;
inline constexpr int SignGap = 1;
QPointF inlineSignPos(int noteLeft, int step, Accidental sign);

// Where the clef pictures stand, in window pixels; one C clef serves the
// alto and the tenor staff, since both put middle C on the same line.
inline constexpr QPoint TrebleClefAt(52, 44);
inline constexpr QPoint BassClefAt(52, 100);
inline constexpr QPoint CClefAt(52, 76);

// The rows of the top and the bottom line of the staves of a clef mode, which
// every bar line joins.
struct StaffSpan {
    int top, bottom;
};
StaffSpan staffSpanOf(ClefMode mode);

// The staves' lines and the bar lines that join them, as the clef mode shows
// them after a signature this wide, in window pixels: each line one pixel
// high, each bar line one wide.
std::vector<QRect> staffStrokes(ClefMode mode, int signatureWidth);

enum class Direction { Up, Down };

// Heights of the strokes drawn from a first line towards the note's own
// line height, every 8 px, the note's line included.
std::vector<int> ledgerStrokeHeights(int firstY, Direction direction, int step);

// The heights of the ledger lines a note at a step needs in a clef mode, top
// to bottom: middle C's at 94, and those beyond the staff shown.
std::vector<int> ledgerLinesFor(ClefMode mode, int step);
