// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notenameentry.h"

#include <QKeyEvent>

#include "frmhuvud.h"
#include "notename.h"

NoteNameEntry::NoteNameEntry(FrmHuvud& main) : m_main(main) {
    m_main.noteNameBox()->installEventFilter(this);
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
    const QString shown = shownCharacter(typed);
    m_main.round().answerName(typed, shown, [this, &shown](const Verdict& verdict) {
        // The verdict is shown first so that it stays readable under the result box.
        m_main.showTypedAnswer(shown, noteNameCaption(verdict));
        emit answered(verdict.right);
    });
}
