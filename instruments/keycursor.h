// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <optional>

#include "fretboard.h"
#include "pitch.h"

// The keyboard cursors of the piano window and the guitar neck: which key
// moves them where, and which keys answer with them.

enum class CursorMove { Left, Right, Up, Down, Home, End };

// The cursor move of a key (Qt::Key), if it is one.
std::optional<CursorMove> cursorMoveOfKey(int key);
// Enter, Return and Space answer with the key or fret under the cursor.
bool isAnswerKey(int key);

// The piano cursor at C4 when the keyboard window opens.
inline constexpr PitchCode PianoCursorStart = 14;

// Left and Right move the piano cursor a semitone, Up and Down an octave,
// Home to F2 and End to E6; a move that would leave the keyboard leaves the
// cursor where it is.
PitchCode pianoCursorAfter(PitchCode at, CursorMove move);

// The arrows move the neck cursor the way they point on the screen, on
// whichever neck picture is shown (picture 1 has the headstock on the left
// and the lowest string at the bottom; picture 0 is it turned). Home puts
// it on the open lowest string; End does nothing. It stays on the neck.
FretPosition neckCursorAfter(FretPosition at, CursorMove move, int picture);

// Where a fret of a string lies on a neck picture, in its pixels: the area a
// click answers there.
QRect neckCellRect(FretPosition at, int picture);
