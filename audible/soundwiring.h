// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "messagebox.h"
#include "pitch.h"
#include "sound.h"

class FrmHuvud;

// The "&Ljud" command and what sounds while it is checked: the piano keys
// pressed, the frets answered on the guitar neck, the note asked when a note
// name is typed, and the chord shown when its diagram is clicked.
class SoundWiring : public QObject {
    Q_OBJECT
public:
    explicit SoundWiring(FrmHuvud& main);

    Sound& sound() { return m_sound; }

    // Turns the sound on or off as the option wants; a sound that cannot
    // start turns the option off again and says why.
    void soundWanted(bool wanted);
    // A piano key held and let go, by the mouse or a MIDI keyboard.
    void pianoPress(PitchCode key);
    void pianoRelease(PitchCode key);
    // The note asked when a note name is typed: a short press of its key.
    void pianoTap(PitchCode key);
    // A fret answered on the guitar neck, and the chord of a diagram clicked.
    void pluck(PitchCode fret);
    void strum(const QString& fingering);

private:
    void showFailure(const QString& reason);
    // The "Ljud" box, once the click under way is over.
    void showBox(const QString& text, MessageIcon icon);

    FrmHuvud& m_main;
    Sound m_sound;
};
