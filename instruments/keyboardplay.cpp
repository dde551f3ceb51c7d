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

bool KeyboardPlay::keyPressed(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad's Enter and arrows come with the keypad modifier.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const auto move = cursorMoveOfKey(key);
    if (!move && !isAnswerKey(key))
        return false;
    switch (m_main.options().instrument()) {
        case Instrument::Piano: {
            FrmKlavier* keyboard = m_piano.frmKlavier();
            if (!keyboard)
                return false;
            move ? keyboard->moveCursor(*move) : keyboard->answerAtCursor();
            return true;
        }
        case Instrument::Guitar:
            move ? m_neck.moveCursor(*move) : m_neck.answerAtCursor();
            return true;
        case Instrument::NoteNames:
            return false;
    }
    return false;
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        if (keyPressed(e->key(), e->modifiers()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
