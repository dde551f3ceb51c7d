// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "microphone.h"
#include "ownsound.h"
#include "pitch.h"
#include "readingclock.h"

class FrmHuvud;
class Instruments;
class WindowShell;

// The "&Mikrofon" command and the notes played into the microphone as
// answers: on the piano a note answers as a click on its key does, the key
// shown pressed while the note sounds; on the guitar, which sounds an octave
// below the written note, a note answers as the fret of the note written an
// octave above it. With note names the letters are drilled: a note gives no
// answer. Notes the program itself is sounding are not taken back as answers.
class MicrophoneAnswers : public QObject {
    Q_OBJECT
public:
    // The clock tells when each note is heard.
    MicrophoneAnswers(FrmHuvud& main, Instruments& instruments, const WindowShell& shell,
                      MsClock clock = steadyMsClock());

    Microphone& microphone() { return m_microphone; }

    // Turns the microphone on or off as the option wants; one that cannot
    // start, or stops by itself, turns the option off again and says why.
    void microphoneWanted(bool wanted);
    void noteBegan(int midiNote);
    void noteEnded(int midiNote);
    // A note the program's own sound started or ended (its MIDI note as it sounds).
    void ownNoteSent(int midiNote, bool on);
    // The key shown pressed comes up: for when the instrument changes, the
    // program hides or a box opens.
    void releaseHeld();

protected:
    // Installed on the main window: a modal box blocks it as it opens.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFailure(const QString& reason);

    FrmHuvud& m_main;
    Instruments& m_instruments;
    const WindowShell& m_shell;
    MsClock m_clock;
    Microphone m_microphone;
    OwnSound m_ownSound;
    // The piano key shown pressed for the note sounding, if any.
    std::optional<PitchCode> m_held;
};
