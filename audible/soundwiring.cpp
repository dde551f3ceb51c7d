// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soundwiring.h"

#include <QApplication>

#include "afterclick.h"
#include "chordviewer.h"
#include "frmhuvud.h"
#include "guitar.h"
#include "instruments.h"
#include "messagebox.h"
#include "soundtexts.h"

SoundWiring::SoundWiring(FrmHuvud& main, Instruments& instruments, ChordViewer& chords)
    : m_main(main) {
    connect(&main.options(), &Options::soundWantedChanged, this, &SoundWiring::soundWanted);
    connect(&m_sound, &Sound::failed, this, &SoundWiring::showFailure);
    connect(&m_sound, &Sound::notice, this,
            [this](const QString& text) { showBox(text, MessageIcon::None); });

    // The piano keyboard and the chord viewer are loaded afresh at every opening.
    PianoKeyboard& piano = instruments.piano();
    auto connectKeyboard = [this, &piano] {
        FrmKlavier* keyboard = piano.frmKlavier();
        connect(keyboard, &FrmKlavier::keyPushed, this, &SoundWiring::pianoPress);
        connect(keyboard, &FrmKlavier::keyReleased, this, &SoundWiring::pianoRelease);
    };
    piano.onLoad(connectKeyboard);
    if (piano.frmKlavier())
        connectKeyboard();

    auto connectViewer = [this, &chords] {
        connect(chords.frmAckord(), &FrmAckord::diagramClicked, this,
                [this](const QString& fingering) { m_sound.strum(fingeringOfChord(fingering)); });
    };
    chords.onLoad(connectViewer);
    if (chords.frmAckord())
        connectViewer();

    connect(&instruments.neck(), &GuitarNeck::fretPlayed, this,
            [this](PitchCode fret) { m_sound.guitarPluckWritten(midiNoteOfPitch(fret)); });
    // The asked note sounds as a short press of its piano key.
    connect(&instruments.noteNames(), &NoteNameEntry::answered, this, [this](PitchCode asked) {
        pianoPress(asked);
        pianoRelease(asked);
    });
}

void SoundWiring::soundWanted(bool wanted) {
    if (!wanted) {
        m_sound.turnOff();
        return;
    }
    // Loading the SoundFont takes a moment the first time.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QString> failure = m_sound.turnOn();
    QApplication::restoreOverrideCursor();
    if (failure)
        showFailure(*failure);
}

void SoundWiring::showFailure(const QString& reason) {
    m_main.options().setSoundWanted(false);
    showBox(reason, MessageIcon::Critical);
}

void SoundWiring::showBox(const QString& text, MessageIcon icon) {
    runAfterTheClick(
        this, [this, text, icon] { showMessageBox(&m_main, soundtexts::BoxTitle(), text, icon); });
}

void SoundWiring::pianoPress(PitchCode key) {
    m_sound.pianoPress(midiNoteOfPitch(key));
}

void SoundWiring::pianoRelease(PitchCode key) {
    m_sound.pianoRelease(midiNoteOfPitch(key));
}
