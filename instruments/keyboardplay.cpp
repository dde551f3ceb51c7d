// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboardplay.h"

#include <QKeyEvent>

#include "frmhuvud.h"
#include "guitarneck.h"
#include "keycursor.h"
#include "pianokeyboard.h"

KeyboardPlay::KeyboardPlay(FrmHuvud& main, PianoKeyboard& piano, GuitarNeck& neck)
    : m_main(main), m_piano(piano), m_neck(neck) {
    listenTo(&main);
}

void KeyboardPlay::listenTo(QObject* window) {
    window->installEventFilter(this);
}

bool KeyboardPlay::keyPressed(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    // The keypad's Enter and arrows come with the keypad modifier.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const auto move = cursorMoveOfKey(key);
    if (!move && !isAnswerKey(key))
        return false;
    // A held Enter would answer the notes after this one unseen.
    const bool answers = !move && !autoRepeat;
    switch (m_main.options().instrument()) {
        case Instrument::Piano: {
            FrmKlavier* keyboard = m_piano.frmKlavier();
            if (!keyboard)
                return false;
            if (move)
                keyboard->moveCursor(*move);
            else if (answers)
                keyboard->answerAtCursor();
            return true;
        }
        case Instrument::Guitar:
            if (move)
                m_neck.moveCursor(*move);
            else if (answers)
                m_neck.answerAtCursor();
            return true;
        case Instrument::NoteNames:
            return false;
    }
    return false;
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        auto* e = static_cast<QKeyEvent*>(event);
        m_lastRelease = {e->key(), e->timestamp()};
    } else if (event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        // X11 sends each repeat of a held key as a release and a press at the
        // same moment, which Qt does not always mark as a repeat. A time of 0
        // is no time: the event was made by a program.
        const bool repeat =
            e->isAutoRepeat() || (e->timestamp() != 0 && e->key() == m_lastRelease.key &&
                                  e->timestamp() == m_lastRelease.timestamp);
        if (keyPressed(e->key(), e->modifiers(), repeat))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
