// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "audiooutput.h"
#include "guitar.h"
#include "notescheduler.h"

// The program's sound: a piano and a nylon-string guitar played through
// FluidSynth's own audio output. Off until turnOn(); nothing of FluidSynth is
// loaded before that. While on and quiet for a few seconds the audio output
// is closed, and the next note opens it again.
class Sound : public QObject {
    Q_OBJECT

public:
    explicit Sound(QObject* parent = nullptr);
    // Plays into the given output, with "now" from the given clock (for tests).
    Sound(std::unique_ptr<AudioOutput> output, MsClock clock, QObject* parent = nullptr);
    ~Sound() override;

    // Loads FluidSynth and the SoundFont on first use and opens the audio
    // output. When no sound is possible, returns the reason for a box titled
    // "Ljud" (soundtexts::BoxTitle()) and stays off.
    std::optional<QString> turnOn();
    // Ends every note at once: what sounds fades out within a few milliseconds.
    void turnOff();
    bool isOn() const { return m_on; }

    // Acoustic grand piano. A note lasts at least 0.3 s, however short the press.
    void pianoPress(int midiNote);
    void pianoRelease(int midiNote);
    // Nylon-string guitar, sounding an octave below the written note, then ringing out.
    void guitarPluckWritten(int writtenMidiNote);
    // The chord's strings from the lowest, 30 ms apart.
    void strum(const GuitarFingering& fingering);

    bool isOutputOpen() const { return m_output->isOpen(); }
    // Sees every note-on and note-off as it is sent.
    void setNoteObserver(std::function<void(const NoteEvent&)> observer);

    // Timer ticks: the strum's next string, the notes whose time is up, and
    // the idle check that closes the output.
    void StrumTimer_Timer() { m_scheduler.StrumTimer_Timer(); }
    void NoteOffTimer_Timer() { m_scheduler.NoteOffTimer_Timer(); }
    void IdleTimer_Timer() { m_scheduler.IdleTimer_Timer(); }

signals:
    // The audio output stopped and could not be opened again; sound is off.
    void failed(const QString& reason);
    // Sound came on, but the user should know this about it (emitted by turnOn()).
    void notice(const QString& text);

private:
    void outputLost();

    std::unique_ptr<AudioOutput> m_output;
    NoteScheduler m_scheduler;
    bool m_on = false;
};
