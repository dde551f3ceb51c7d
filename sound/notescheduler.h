// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "clock.h"

class AudioOutput;

// A note as it goes to the synthesizer.
struct NoteEvent {
    int channel;
    int note;  // MIDI note number as it sounds
    bool on;
    bool operator==(const NoteEvent&) const = default;
};

// When the notes start and end: a piano key sounds while it is held and at
// least 0.3 s, a guitar string rings out, a strum's strings follow 30 ms
// apart. A note opens the audio output when it is closed (or has stopped),
// and a few quiet seconds close it again. "Now" comes from the given clock.
class NoteScheduler : public QObject {
    Q_OBJECT

public:
    NoteScheduler(AudioOutput& output, MsClock clock, QObject* parent = nullptr);

    // Opens the output and starts the idle check; the reason when it cannot open.
    std::optional<QString> start();
    // Drops every note still to come and closes the output.
    void stop();

    // Piano notes, as they sound.
    void pianoPress(int note);
    void pianoRelease(int note);
    // Guitar notes, as they sound: one string, or several from the first, 30 ms apart.
    void pluck(int note);
    void strum(const std::vector<int>& notes);

    // Sees every note-on and note-off as it is sent.
    void setNoteObserver(std::function<void(const NoteEvent&)> observer);

    // Timer ticks: the strum's next string, the notes whose time is up, and
    // the idle check that closes the output.
    void StrumTimer_Timer();
    void NoteOffTimer_Timer();
    void IdleTimer_Timer();

signals:
    // A note found the output stopped, and it could not be opened again.
    void outputFailed();

private:
    struct PendingOff {
        qint64 dueMs;
        int channel;
        int note;
    };

    bool ensureOutput();
    void noteOn(int channel, int note, int velocity);
    void noteOff(int channel, int note);
    void playGuitarNote(int note);
    void scheduleOff(int channel, int note, qint64 dueMs);
    void cancelOff(int channel, int note);
    void armNoteOffTimer();

    AudioOutput& m_output;
    MsClock m_clock;
    std::map<int, qint64> m_pianoPressedAtMs;
    std::vector<PendingOff> m_pendingOffs;
    std::deque<int> m_strumNotes;
    QTimer m_strumTimer;
    QTimer m_noteOffTimer;
    QTimer m_idleTimer;
    std::function<void(const NoteEvent&)> m_observer;
};
