// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notenameentry.h"

#include <QKeyEvent>

#include "frmhuvud.h"
#include "notename.h"

NoteNameEntry::NoteNameEntry(FrmHuvud& main) : m_main(main) {
    m_main.txtNotnamn->installEventFilter(this);
}

bool NoteNameEntry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        if (const auto typed = typedCharacter(e->key(), e->text())) {
            answer(*typed);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void NoteNameEntry::answer(const QString& typed) {
    const NoteNameVerdict verdict = judgeNoteName(typed, m_main.currentPitch());
    // The verdict is shown first so that it stays readable under the result box.
    m_main.showTypedAnswer(verdict.shown, verdict.caption);
    // Before RegisterAnswer, which moves on to the next note and may end the
    // round with a box.
    emit answered(m_main.currentPitch());
    m_main.RegisterAnswer(verdict.correct);
}
