// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keycursor.h"

#include <Qt>
#include <algorithm>
#include <cmath>

#include "guitar.h"
#include "keyboard.h"

namespace {

constexpr PitchCode LowestKey = whiteKeyPitch(0);
constexpr PitchCode HighestKey = whiteKeyPitch(WhiteKeyCount - 1);

// A black key lies half a step above every white key but E and B.
PitchCode semitoneUp(PitchCode at) {
    if (isBlackKey(at) || !keyOfPitch(at + 0.5))
        return std::floor(at) + 1;
    return at + 0.5;
}

PitchCode semitoneDown(PitchCode at) {
    if (isBlackKey(at))
        return std::floor(at);
    return keyOfPitch(at - 0.5) ? at - 0.5 : at - 1;
}

}  // namespace

std::optional<CursorMove> cursorMoveOfKey(int key) {
    switch (key) {
        case Qt::Key_Left:
            return CursorMove::Left;
        case Qt::Key_Right:
            return CursorMove::Right;
        case Qt::Key_Up:
            return CursorMove::Up;
        case Qt::Key_Down:
            return CursorMove::Down;
        case Qt::Key_Home:
            return CursorMove::Home;
        case Qt::Key_End:
            return CursorMove::End;
        default:
            return std::nullopt;
    }
}

bool isAnswerKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

PitchCode pianoCursorAfter(PitchCode at, CursorMove move) {
    PitchCode to = at;
    switch (move) {
        case CursorMove::Left:
            to = semitoneDown(at);
            break;
        case CursorMove::Right:
            to = semitoneUp(at);
            break;
        case CursorMove::Up:
            to = at + StepsPerOctave;
            break;
        case CursorMove::Down:
            to = at - StepsPerOctave;
            break;
        case CursorMove::Home:
            return LowestKey;
        case CursorMove::End:
            return HighestKey;
    }
    return to >= LowestKey && to <= HighestKey ? to : at;
}

FretPosition neckCursorAfter(FretPosition at, CursorMove move, int picture) {
    // On picture 1 the frets run up towards the right, the strings down
    // towards the top; picture 0 is turned.
    const int turn = picture == 1 ? 1 : -1;
    switch (move) {
        case CursorMove::Left:
            at.fret -= turn;
            break;
        case CursorMove::Right:
            at.fret += turn;
            break;
        case CursorMove::Up:
            at.string += turn;
            break;
        case CursorMove::Down:
            at.string -= turn;
            break;
        case CursorMove::Home:
            return {0, 1};
        case CursorMove::End:
            break;
    }
    return {std::clamp(at.fret, 0, FretCount), std::clamp(at.string, 1, StringCount)};
}

QRect neckCellRect(FretPosition at, int picture) {
    // On picture 0, fret f owns the 30 px up to its bar from x = 59 + 30 (8 - f),
    // the open string the rest up to 315; string n an 8-px band from 26 + 8 (n - 1).
    const int left = 59 + 30 * (FretCount - at.fret);
    const int right = std::min(left + 29, 315);
    const QRect cell(QPoint(left, 26 + 8 * (at.string - 1)),
                     QPoint(right, 33 + 8 * (at.string - 1)));
    if (picture == 0)
        return cell;
    const QPoint far(NeckPictureSize.width(), NeckPictureSize.height());
    return QRect(far - cell.bottomRight(), far - cell.topLeft());
}
