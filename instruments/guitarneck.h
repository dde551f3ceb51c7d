// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <array>

#include "keycursor.h"
#include "pitch.h"

class FrmHuvud;
class RectShape;

// Answers on the guitar neck of the main window: a release of any mouse
// button over a string at a fret of either neck picture is one answer.
class GuitarNeck : public QObject {
    Q_OBJECT
public:
    explicit GuitarNeck(FrmHuvud& main);

    // The neck's answer entry: a string stopped at a fret of this pitch.
    void answer(PitchCode fret);

    // The keyboard cursor: a frame round a fret of a string, drawn from the
    // first move or answer by the keys on, and spoken at every step.
    FretPosition cursor() const { return m_cursor; }
    void moveCursor(CursorMove move);
    // Enter or Space: an answer at the fret under the cursor, once the cursor
    // is shown; before that the press only shows it.
    void answerAtCursor();
    // The fret and string under the cursor, in words.
    QString cursorText() const;

    // The mouse over neck picture 0 or 1: the hand cursor over a fret, and
    // a release over one answers.
    void picGitarr_MouseMove(int picture, QPointF position);
    void picGitarr_MouseUp(int picture, QPointF position);

signals:
    // A fret answered, as the neck sounds it: its written pitch.
    void fretPlayed(PitchCode fret);

private:
    void showCursor();
    void describeCursor();
    int shownPicture() const;

    FrmHuvud& m_main;
    FretPosition m_cursor{0, 1};
    // One frame on each neck picture, made when first drawn.
    std::array<RectShape*, 2> m_cursorFrames{};
};
