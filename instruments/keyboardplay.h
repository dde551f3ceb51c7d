// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class FrmHuvud;
class GuitarNeck;
class PianoKeyboard;

// The piano and the guitar neck played from the computer keyboard: the
// arrows, Home and End move the instrument's cursor, Enter and Space answer
// with it. The keys act in the main window and in the piano window alike,
// once no control there has taken them (a band box takes Space).
class KeyboardPlay : public QObject {
public:
    KeyboardPlay(FrmHuvud& main, PianoKeyboard& piano, GuitarNeck& neck);

    // Takes the keys of one more window.
    void listenTo(QObject* window);

    // One key pressed; true when it was taken.
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrmHuvud& m_main;
    PianoKeyboard& m_piano;
    GuitarNeck& m_neck;
};
