// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "midianswers.h"

#include <QEvent>

#include "frmhuvud.h"
#include "instruments.h"
#include "midiinput.h"
#include "windowshell.h"

MidiAnswers::MidiAnswers(MidiInput& input, FrmHuvud& main, Instruments& instruments,
                         const WindowShell& shell, MsClock clock)
    : m_input(input),
      m_main(main),
      m_instruments(instruments),
      m_shell(shell),
      m_clock(std::move(clock)) {}

bool MidiAnswers::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowBlocked)
        releaseAllHeld();
    return QObject::eventFilter(watched, event);
}

void MidiAnswers::notePressed(int midiNote) {
    showHeld(midiNote, true);
    if (!m_struckTogether.answers(m_clock()))
        return;
    // With note names the letters are drilled: a key gives no answer.
    const Instrument instrument = m_main.options().instrument();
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

void MidiAnswers::releaseAllHeld() {
    m_input.releaseAllHeld();
}

void MidiAnswers::showHeld(int midiNote, bool held) {
    const PitchCode key = pitchOfMidiNote(midiNote);
    FrmKlavier* keyboard = m_instruments.piano().frmKlavier();
    if (keyboard)
        keyboard->setKeyHeld(key, held);
    // A key pressed on the piano comes up even when the keyboard window has
    // closed since, as it does when another instrument is chosen.
    if (keyboard || !held)
        emit pianoKeyHeld(key, held);
}
