// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitarneck.h"

#include "fretboard.h"
#include "frmhuvud.h"

GuitarNeck::GuitarNeck(FrmHuvud& main) : m_main(main) {
    connect(&main, &FrmHuvud::neckMouseMoved, this, &GuitarNeck::picGitarr_MouseMove);
    connect(&main, &FrmHuvud::neckMouseReleased, this, &GuitarNeck::picGitarr_MouseUp);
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
    m_main.answer(fret);
}
