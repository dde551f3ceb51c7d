// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soundwiring.h"

#include <QApplication>

#include "afterclick.h"
#include "frmhuvud.h"
#include "guitar.h"
#include "messagebox.h"
#include "soundtexts.h"

SoundWiring::SoundWiring(FrmHuvud& main) : m_main(main) {
    // Both failures and notices go through showBox, so every sound box waits for the click under
    // way to end.
    connect(&m_sound, &Sound::failed, this, &SoundWiring::showFailure);
    connect(&m_sound, &Sound::notice, this,
            [this](const QString& text) { showBox(text, MessageIcon::None); });
}

void SoundWiring::soundWanted(bool wanted) {
    if (!wanted) {
        m_sound.turnOff();
        return;
    }
    // Loading the SoundFont takes a moment the first time.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The wait cursor is restored before any failure box is shown, whether turnOn succeeded or
    // not.
    const std::optional<QString> failure = m_sound.turnOn();
    QApplication::restoreOverrideCursor();
    if (failure)
        showFailure(*failure);
}

void SoundWiring::showFailure(const QString& reason) {
    // The option is turned off before the box appears, so the check mark already shows the sound
    // as off.
    m_main.options().setSoundWanted(false);
    showBox(reason, MessageIcon::Critical);
}

void SoundWiring::showBox(const QString& text, MessageIcon icon) {
    // Text and icon are copied into the lambda because the box appears later. If this object is
    // destroyed first, no box shows.
    runAfterTheClick(
        this, [this, text, icon] { showMessageBox(&m_main, soundtexts::BoxTitle(), text, icon); });
}

void SoundWiring::pianoPress(PitchCode key) {
    m_sound.pianoPress(midiNoteOfPitch(key));
}

void SoundWiring::pianoRelease(PitchCode key) {
    m_sound.pianoRelease(midiNoteOfPitch(key));
}

void SoundWiring::pianoTap(PitchCode key) {
    // Press and release happen back to back, which gives a short tap of the key.
    pianoPress(key);
    pianoRelease(key);
}

void SoundWiring::pluck(PitchCode fret) {
    m_sound.guitarPluckWritten(midiNoteOfPitch(fret));
}

void SoundWiring::strum(const QString& fingering) {
    m_sound.strum(fingeringOfChord(fingering));
}
