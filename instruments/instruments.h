// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "guitarneck.h"
#include "keyboardplay.h"
#include "notenameentry.h"
#include "pianokeyboard.h"
#include "staff.h"

class FrmHuvud;

// The three answer instruments of the main window. The choice between them
// is the main window's options; the piano keyboard window opens and closes
// with "&Piano".
class Instruments {
public:
    explicit Instruments(FrmHuvud& main, MsClock clock = steadyMsClock());

    // The piano keyboard window, which the window shell also opens and closes.
    PianoKeyboard& piano() { return m_piano; }
    // The answer entries of the other two instruments.
    GuitarNeck& neck() { return m_neck; }
    NoteNameEntry& noteNames() { return m_noteNames; }
    KeyboardPlay& keys() { return m_keys; }

    // Chooses the instrument, as its menu entry does.
    void choose(Instrument instrument);
    // The keyboard window goes and comes with "&Piano"; chosen again, it stays.
    void showKeyboardFor(Instrument chosen, Instrument previous);

private:
    FrmHuvud& m_main;
    PianoKeyboard m_piano;
    NoteNameEntry m_noteNames;
    GuitarNeck m_neck;
    KeyboardPlay m_keys;
};
