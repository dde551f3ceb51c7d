// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "midianswers.h"

#include <QApplication>
#include <QEvent>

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
                         const WindowShell& shell, Clock clock)
    : m_input(input),
      m_main(main),
      m_instruments(instruments),
      m_shell(shell),
      m_clock(std::move(clock)) {
    connect(&input, &MidiInput::notePressed, this, &MidiAnswers::notePressed);
    connect(&input, &MidiInput::noteReleased, this, &MidiAnswers::noteReleased);
    // A modal box blocks the main window as it opens.
    main.installEventFilter(this);
}

bool MidiAnswers::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowBlocked)
        releaseAllHeld();
    return QObject::eventFilter(watched, event);
}

MainWindowState MidiAnswers::mainWindowState() const {
    return {.opened = !m_shell.isOpening(),
            .hidden = isHidden(m_main.Left(), m_main.Width()),
            .sliding = m_shell.isSlidingOut() || m_shell.isRestoring(),
            .closing = m_shell.isExiting()};
}

void MidiAnswers::notePressed(int midiNote) {
    showHeld(midiNote, true);
    if (!m_struckTogether.answers(m_clock()))
        return;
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
