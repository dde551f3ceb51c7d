// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "midianswers.h"

#include "frmhuvud.h"
#include "instruments.h"
#include "midiinput.h"
#include "windowshell.h"

MidiAnswers::MidiAnswers(MidiInput& input, FrmHuvud& main, Instruments& instruments,
                         const WindowShell& shell)
    : m_main(main), m_instruments(instruments), m_shell(shell) {
    connect(&input, &MidiInput::notePressed, this, &MidiAnswers::notePressed);
    connect(&input, &MidiInput::noteReleased, this, &MidiAnswers::noteReleased);
}

void MidiAnswers::notePressed(int midiNote) {
    showHeld(midiNote, true);
    // With note names the letters are drilled: a key gives no answer.
    const Instrument instrument = m_main.instrument();
    if (instrument == Instrument::NoteNames || !m_shell.acceptsAnswers())
        return;
    const PitchCode pitch = pitchOfMidiNote(midiNote);
    if (instrument == Instrument::Piano)
        m_instruments.piano().answer(pitch);
    else
        m_instruments.neck().answer(pitch);
}

void MidiAnswers::noteReleased(int midiNote) {
    showHeld(midiNote, false);
}

void MidiAnswers::showHeld(int midiNote, bool held) {
    FrmKlavier* keyboard = m_instruments.piano().frmKlavier();
    if (!keyboard)
        return;
    keyboard->setKeyHeld(pitchOfMidiNote(midiNote), held);
    emit pianoKeyHeld(pitchOfMidiNote(midiNote), held);
}
