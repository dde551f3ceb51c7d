// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "microphoneanswers.h"

#include <QEvent>

#include "afterclick.h"
#include "frmhuvud.h"
#include "instruments.h"
#include "messagebox.h"
#include "microphonetexts.h"
#include "windowshell.h"

MicrophoneAnswers::MicrophoneAnswers(FrmHuvud& main, Instruments& instruments,
                                     const WindowShell& shell, MsClock clock)
    : m_main(main), m_instruments(instruments), m_shell(shell), m_clock(std::move(clock)) {
    // A failure reported while running goes the same way as one from turnOn: the option turns off
    // and a box tells why.
    connect(&m_microphone, &Microphone::noteBegan, this, &MicrophoneAnswers::noteBegan);
    connect(&m_microphone, &Microphone::noteEnded, this, &MicrophoneAnswers::noteEnded);
    connect(&m_microphone, &Microphone::failed, this, &MicrophoneAnswers::showFailure);
}

bool MicrophoneAnswers::eventFilter(QObject* watched, QEvent* event) {
    // A modal box blocks the main window as it opens, and the key drawn pressed comes up before
    // the box appears.
    if (event->type() == QEvent::WindowBlocked)
        releaseHeld();
    return QObject::eventFilter(watched, event);
}

void MicrophoneAnswers::microphoneWanted(bool wanted) {
    if (!wanted) {
        m_microphone.turnOff();
        // A key still drawn pressed comes up with the microphone.
        releaseHeld();
        return;
    }
    // turnOn gives the reason as text when it cannot start, and nothing otherwise.
    if (const std::optional<QString> failure = m_microphone.turnOn())
        showFailure(*failure);
}

void MicrophoneAnswers::showFailure(const QString& reason) {
    // The option turns off before the box shows; reason is captured by value, since the box opens
    // later.
    m_main.options().setMicrophoneWanted(false);
    runAfterTheClick(this, [this, reason] {
        showMessageBox(&m_main, microphonetexts::BoxTitle(), reason, MessageIcon::Critical);
    });
}

void MicrophoneAnswers::noteBegan(int midiNote) {
    // The previous key comes up first, so at most one key is drawn pressed.
    releaseHeld();
    // OwnSound judges by note and time whether the program sounded the note itself; such notes,
    // and any note while the shell accepts no answers, draw no key and give no answer.
    if (m_ownSound.isOwn(midiNote, m_clock()) || !m_shell.acceptsAnswers())
        return;
    switch (m_main.options().instrument()) {
        case Instrument::Piano: {
            const PitchCode key = pitchOfMidiNote(midiNote);
            // Without a keyboard window, no key is drawn or remembered, but the note still
            // answers.
            if (FrmKlavier* keyboard = m_instruments.piano().frmKlavier()) {
                keyboard->setKeyHeld(key, true);
                m_held = key;
            }
            m_instruments.piano().answer(key);
            break;
        }
        case Instrument::Guitar:
            // The guitar sounds an octave below the written note, so 12 MIDI steps are added: a
            // heard 52 answers as 64.
            m_instruments.neck().answer(pitchOfMidiNote(midiNote + 12));
            break;
        case Instrument::NoteNames:
            break;
    }
}

void MicrophoneAnswers::noteEnded(int) {
    releaseHeld();
}

void MicrophoneAnswers::ownNoteSent(int midiNote, bool on) {
    m_ownSound.sent(midiNote, on, m_clock());
}

// Nothing to do when no key is held; the key is forgotten even when the keyboard window has gone.
void MicrophoneAnswers::releaseHeld() {
    if (!m_held)
        return;
    if (FrmKlavier* keyboard = m_instruments.piano().frmKlavier())
        keyboard->setKeyHeld(*m_held, false);
    m_held.reset();
}
