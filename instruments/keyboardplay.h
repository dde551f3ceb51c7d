// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class FrmHuvud;
class GuitarNeck;
class PianoKeyboard;

// The piano and the guitar neck played from the computer keyboard: the
// arrows, Home and End move the instrument's cursor, Enter and Space answer
// with it, once per press: a held key's repeats move the cursor on but give
// no second answer. The keys act in the main window and in the piano window
// alike, once no control there has taken them (a band box takes Space).
class KeyboardPlay : public QObject {
public:
    KeyboardPlay(FrmHuvud& main, PianoKeyboard& piano, GuitarNeck& neck);

    // Takes the keys of one more window.
    void listenTo(QObject* window);

    // One key pressed, or repeated while held; true when it was taken.
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrmHuvud& m_main;
    PianoKeyboard& m_piano;
    GuitarNeck& m_neck;
    // The last key let go, and when: a press of it at that moment repeats it.
    struct {
        int key = 0;
        quint64 timestamp = 0;
    } m_lastRelease;
};
