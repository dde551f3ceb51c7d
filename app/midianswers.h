// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "frmklavier.h"
#include "pitch.h"
#include "struckkeys.h"

class FrmHuvud;
class Instruments;
class MidiInput;
class WindowShell;

// The keys of a MIDI keyboard as answers: a key going down answers through
// the chosen instrument's entry, as a click on that piano key or a fret of
// that pitch would, while the main window may be answered on. Each key is
// judged when it reaches the user-interface thread, so one that arrives while
// the result box is open answers nothing and is not kept. Keys struck
// together answer once, with the first of them. A key held down shows pressed
// on the piano window and sounds until it is let go; every held key is let go
// when a box opens.
class MidiAnswers : public QObject {
    Q_OBJECT
public:
    // The clock tells when each key goes down.
    MidiAnswers(MidiInput& input, FrmHuvud& main, Instruments& instruments,
                const WindowShell& shell, MsClock clock = steadyMsClock());

    void notePressed(int midiNote);
    void noteReleased(int midiNote);

    // Lets go of every key held on the MIDI keyboards, drawn and sounding, as
    // their own releases would: for when the instrument changes or the
    // program hides. Their own releases, when they come, do nothing more.
    void releaseAllHeld();

protected:
    // Installed on the main window: a modal box blocks it as it opens.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A key of the on-screen piano held down or let go from the MIDI keyboard.
    void pianoKeyHeld(PitchCode key, bool held);

private:
    void showHeld(int midiNote, bool held);

    MidiInput& m_input;
    FrmHuvud& m_main;
    Instruments& m_instruments;
    const WindowShell& m_shell;
    MsClock m_clock;
    StruckTogether m_struckTogether;
};
