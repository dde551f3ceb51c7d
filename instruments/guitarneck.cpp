// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitarneck.h"

#include "arrangement.h"
#include "fretboard.h"
#include "frmhuvud.h"
#include "shapes.h"
#include "spokenline.h"

GuitarNeck::GuitarNeck(FrmHuvud& main) : m_main(main) {
    describeCursor();
}

void GuitarNeck::picGitarr_MouseMove(int picture, QPointF position) {
    m_main.showNeckCursor(picture, fretPositionAt(neckPoint(position, picture)).has_value());
}

void GuitarNeck::picGitarr_MouseUp(int picture, QPointF position) {
    const auto at = fretPositionAt(neckPoint(position, picture));
    if (!at)
        return;
    answer(FretPitch[at->fret][at->string - 1]);
}

void GuitarNeck::answer(PitchCode fret) {
    // Before the answer, which may end the round with a box.
    emit fretPlayed(fret);
    m_main.round().answer(fret);
}

void GuitarNeck::moveCursor(CursorMove move) {
    m_cursor = neckCursorAfter(m_cursor, move, shownPicture());
    showCursor();
}

void GuitarNeck::answerAtCursor() {
    // An answer at a fret the learner has not seen chosen would be a guess.
    if (!m_cursorFrames[0]) {
        showCursor();
        return;
    }
    answer(FretPitch[m_cursor.fret][m_cursor.string - 1]);
}

void GuitarNeck::showCursor() {
    for (int picture = 0; picture < 2; ++picture) {
        RectShape*& frame = m_cursorFrames[picture];
        if (!frame) {
            QWidget* neck = m_main.neckPicture(picture);
            frame = new RectShape(neck, neck->palette().color(QPalette::Highlight), false);
        }
        frame->setGeometry(neckCellRect(m_cursor, picture));
        frame->show();
    }
    describeCursor();
    speak(cursorText());
}

// A screen reader reads where the cursor stands with the neck's name.
void GuitarNeck::describeCursor() {
    for (int picture = 0; picture < 2; ++picture)
        m_main.neckPicture(picture)->setAccessibleDescription(cursorText());
}

int GuitarNeck::shownPicture() const {
    return arrangementFor(Instrument::Guitar, m_main.options().neckRotated()).neckPicture;
}

QString GuitarNeck::cursorText() const {
    const QString pitch = spokenPitchName(FretPitch[m_cursor.fret][m_cursor.string - 1]);
    const int string = guitaristStringNumber(m_cursor.string);
    if (m_cursor.fret == 0)
        return tr("Sträng %1 öppen: %2").arg(string).arg(pitch);
    return tr("Sträng %1, band %2: %3").arg(string).arg(m_cursor.fret).arg(pitch);
}
