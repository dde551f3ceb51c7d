// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitarneck.h"

#include <QMouseEvent>

#include "fretboard.h"
#include "frmhuvud.h"

GuitarNeck::GuitarNeck(FrmHuvud& main) : m_main(main) {
    for (QLabel* picture : m_main.picGitarr) {
        picture->setMouseTracking(true);
        picture->installEventFilter(this);
    }
}

bool GuitarNeck::eventFilter(QObject* watched, QEvent* event) {
    const int picture = watched == m_main.picGitarr[0] ? 0 : 1;
    switch (event->type()) {
        case QEvent::MouseMove:
            picGitarr_MouseMove(picture, static_cast<QMouseEvent*>(event)->position());
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Taken here, so that the release comes back to the neck and the press
            // never reaches the window beneath.
            return true;
        case QEvent::MouseButtonRelease:
            picGitarr_MouseUp(picture, static_cast<QMouseEvent*>(event)->position());
            return true;
        default:
            return QObject::eventFilter(watched, event);
    }
}

void GuitarNeck::picGitarr_MouseMove(int picture, QPointF position) {
    const bool onString = fretPositionAt(neckPoint(position, picture)).has_value();
    m_main.picGitarr[picture]->setCursor(onString ? Qt::CrossCursor : Qt::ArrowCursor);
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
    m_main.RegisterAnswer(fret == m_main.currentPitch());
}
