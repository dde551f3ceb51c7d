// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "pitch.h"

class FrmHuvud;

// Answers on the guitar neck of the main window: a release of any mouse
// button over a string at a fret of either neck picture is one answer.
class GuitarNeck : public QObject {
    Q_OBJECT
public:
    explicit GuitarNeck(FrmHuvud& main);

    // The neck's answer entry: a string stopped at a fret of this pitch.
    void answer(PitchCode fret);

signals:
    // A fret answered, as the neck sounds it: its written pitch.
    void fretPlayed(PitchCode fret);

private:
    void picGitarr_MouseMove(int picture, QPointF position);
    void picGitarr_MouseUp(int picture, QPointF position);

    FrmHuvud& m_main;
};
