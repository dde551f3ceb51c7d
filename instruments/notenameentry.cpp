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
            txtNotnamn_KeyPress(*typed);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void NoteNameEntry::txtNotnamn_KeyPress(const QString& typed) {
    const NoteNameVerdict verdict = judgeNoteName(typed, m_main.currentPitch());
    m_main.txtNotnamn->setText(verdict.shown);
    // The verdict is set first so that it stays readable under the result box.
    m_main.setAnswerCaption(verdict.caption);
    m_main.RegisterAnswer(verdict.correct);
}
