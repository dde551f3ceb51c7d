// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "midianswers.h"

#include <QApplication>

#include "frmhuvud.h"
#include "instruments.h"
#include "midiinput.h"
#include "motion.h"
#include "windowshell.h"

namespace {

AnswerInstrument answerInstrument(Instrument instrument) {
    if (instrument == Instrument::Piano)
        return AnswerInstrument::Piano;
    if (instrument == Instrument::Guitar)
        return AnswerInstrument::Guitar;
    return AnswerInstrument::NoteNames;
}

}  // namespace

MidiAnswers::MidiAnswers(MidiInput& input, FrmHuvud& main, Instruments& instruments,
                         const WindowShell& shell)
    : m_main(main), m_instruments(instruments), m_shell(shell) {
    connect(&input, &MidiInput::notePressed, this, &MidiAnswers::notePressed);
    connect(&input, &MidiInput::noteReleased, this, &MidiAnswers::noteReleased);
}

MainWindowState MidiAnswers::mainWindowState() const {
    return {.opened = !m_shell.isOpening(),
            .hidden = isHidden(m_main.Left(), m_main.Width()),
            .sliding = m_shell.isSlidingOut() || m_shell.isRestoring(),
            .closing = m_shell.isExiting()};
}

void MidiAnswers::notePressed(int midiNote) {
    showHeld(midiNote, true);
    const Instrument instrument = m_main.instrument();
    if (!midiPressAnswers(answerInstrument(instrument), mainWindowState(),
                          QApplication::activeModalWidget() != nullptr))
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
