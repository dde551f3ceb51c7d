// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "guitar.h"

class SynthEngine;
struct _fluid_audio_driver_t;

// A note as it goes to the synthesizer.
struct NoteEvent {
    int channel;
    int note;  // MIDI note number as it sounds
    bool on;
    bool operator==(const NoteEvent&) const = default;
};

// The program's sound: a piano and a nylon-string guitar played through
// FluidSynth's own audio output. Off until turnOn(); nothing of FluidSynth is
// loaded before that. While on and quiet for a few seconds the audio output
// is closed, and the next note opens it again.
class Sound : public QObject {
    Q_OBJECT

public:
    explicit Sound(QObject* parent = nullptr);
    ~Sound() override;

    // Loads FluidSynth and the SoundFont on first use and opens the audio
    // output. When no sound is possible, returns the reason for a box titled
    // "Ljud" (soundtexts::BoxTitle()) and stays off.
    std::optional<QString> turnOn();
    // Silences every note at once.
    void turnOff();
    bool isOn() const { return m_on; }

    // Acoustic grand piano. A note lasts at least 0.3 s, however short the press.
    void pianoPress(int midiNote);
    void pianoRelease(int midiNote);
    // Nylon-string guitar, sounding an octave below the written note, then ringing out.
    void guitarPluckWritten(int writtenMidiNote);
    // The chord's strings from the lowest, 30 ms apart.
    void strum(const GuitarFingering& fingering);

    bool isOutputOpen() const { return m_driver != nullptr; }
    // Sees every note-on and note-off as it is sent (for tests).
    void setNoteObserver(std::function<void(const NoteEvent&)> observer);

    // Timer ticks: the strum's next string, the notes whose time is up, and
    // the idle check that closes the output.
    void StrumTimer_Timer();
    void NoteOffTimer_Timer();
    void IdleTimer_Timer();

signals:
    // The audio output stopped and could not be opened again; sound is off.
    void failed(const QString& reason);

private:
    struct PendingOff {
        qint64 dueMs;
        int channel;
        int note;
    };

    bool openOutput();
    void closeOutput();
    bool outputStopped() const;
    bool ensureOutput();
    void noteOn(int channel, int note, int velocity);
    void noteOff(int channel, int note);
    void scheduleOff(int channel, int note, qint64 dueMs);
    void cancelOff(int channel, int note);
    void armNoteOffTimer();
    void playGuitarNote(int soundingNote);
    static int render(void* data, int len, int nfx, float* fx[], int nout, float* out[]);

    std::unique_ptr<SynthEngine> m_engine;
    _fluid_audio_driver_t* m_driver = nullptr;
    bool m_on = false;
    // Steady-clock time of the audio thread's last buffer, in nanoseconds.
    std::atomic<qint64> m_lastRenderNs{0};

    QElapsedTimer m_clock;
    std::map<int, qint64> m_pianoPressedAtMs;
    std::vector<PendingOff> m_pendingOffs;
    std::deque<int> m_strumNotes;
    QTimer m_strumTimer;
    QTimer m_noteOffTimer;
    QTimer m_idleTimer;
    std::function<void(const NoteEvent&)> m_observer;
};
