// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notescheduler.h"

#include <algorithm>

#include "audiooutput.h"
#include "instrumentchannels.h"

namespace {

// Velocities are MIDI values from 0 to 127. A piano note sounds at least 300 ms, a guitar note
// rings 1800 ms, and strummed strings follow each other 30 ms apart.
constexpr int PianoVelocity = 100;
constexpr int GuitarVelocity = 90;
constexpr qint64 PianoShortestMs = 300;
constexpr qint64 GuitarRingMs = 1800;
constexpr int StrumGapMs = 30;
// FluidSynth renders silence for as long as its output is open, a fifth of a
// core; a few quiet seconds close it, and reopening takes a few milliseconds.
constexpr int IdleCloseMs = 3000;

}  // namespace

// The strum timer repeats every 30 ms until its notes run out. The note-off timer is single-shot
// and is rearmed for the earliest pending off. The idle timer is single-shot too and is restarted
// by every note-on.
NoteScheduler::NoteScheduler(AudioOutput& output, MsClock clock, QObject* parent)
    : QObject(parent), m_output(output), m_clock(std::move(clock)) {
    m_strumTimer.setInterval(StrumGapMs);
    connect(&m_strumTimer, &QTimer::timeout, this, &NoteScheduler::StrumTimer_Timer);
    m_noteOffTimer.setSingleShot(true);
    connect(&m_noteOffTimer, &QTimer::timeout, this, &NoteScheduler::NoteOffTimer_Timer);
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(IdleCloseMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &NoteScheduler::IdleTimer_Timer);
}

// open() returns a reason only when it fails; in that case the idle timer is not started.
std::optional<QString> NoteScheduler::start() {
    if (auto reason = m_output.open())
        return reason;
    m_idleTimer.start();
    return std::nullopt;
}

// Queued strum notes and pending offs are dropped without sending any note-off; close() then fades
// out whatever still sounds.
void NoteScheduler::stop() {
    m_strumTimer.stop();
    m_strumNotes.clear();
    m_noteOffTimer.stop();
    m_pendingOffs.clear();
    m_pianoPressedAtMs.clear();
    m_idleTimer.stop();
    m_output.close();
}

void NoteScheduler::pianoPress(int note) {
    if (!ensureOutput())
        return;
    // A key pressed again while its earlier release still waits to end would be cut short by that
    // old off, so the old off is cancelled first.
    cancelOff(PianoChannel, note);
    noteOn(PianoChannel, note, PianoVelocity);
    m_pianoPressedAtMs[note] = m_clock();
}

void NoteScheduler::pianoRelease(int note) {
    const auto pressed = m_pianoPressedAtMs.find(note);
    if (pressed == m_pianoPressedAtMs.end())
        return;
    // A key pressed at 1000 ms and released at 1100 ms ends at 1300 ms; one released at 1400 ms
    // ends at once. A release with no recorded press, for instance after stop(), is ignored.
    const qint64 dueMs = pressed->second + PianoShortestMs;
    m_pianoPressedAtMs.erase(pressed);
    if (dueMs <= m_clock())
        noteOff(PianoChannel, note);
    else
        scheduleOff(PianoChannel, note, dueMs);
}

void NoteScheduler::pluck(int note) {
    if (ensureOutput())
        playGuitarNote(note);
}

void NoteScheduler::strum(const std::vector<int>& notes) {
    if (!ensureOutput())
        return;
    // A new strum replaces any notes left over from the previous one. The direct call plays the
    // first note at once; for an empty list nothing plays and the timer stays off.
    m_strumNotes.assign(notes.begin(), notes.end());
    StrumTimer_Timer();
    if (!m_strumNotes.empty())
        m_strumTimer.start();
}

void NoteScheduler::setNoteObserver(std::function<void(const NoteEvent&)> observer) {
    m_observer = std::move(observer);
}

void NoteScheduler::StrumTimer_Timer() {
    if (!m_strumNotes.empty()) {
        playGuitarNote(m_strumNotes.front());
        m_strumNotes.pop_front();
    }
    if (m_strumNotes.empty())
        m_strumTimer.stop();
}

void NoteScheduler::NoteOffTimer_Timer() {
    const qint64 now = m_clock();
    std::vector<PendingOff> due;
    // Every entry due by now is taken out and sent a note-off, and later entries stay; the timer
    // is then rearmed for the earliest entry that remains.
    std::erase_if(m_pendingOffs, [&](const PendingOff& off) {
        if (off.dueMs > now)
            return false;
        due.push_back(off);
        return true;
    });
    for (const PendingOff& off : due)
        noteOff(off.channel, off.note);
    armNoteOffTimer();
}

void NoteScheduler::IdleTimer_Timer() {
    if (!m_output.isOpen())
        return;
    // The output stays open while a key is held, an off is pending, a strum is still running or
    // any voice still sounds; it is then checked again after another 3 s.
    const bool busy = !m_pianoPressedAtMs.empty() || !m_pendingOffs.empty() ||
                      !m_strumNotes.empty() || m_output.isSounding();
    if (busy)
        m_idleTimer.start();
    else
        m_output.close();
}

bool NoteScheduler::ensureOutput() {
    // An output that is open but whose server has stopped is closed and reopened. Since open()
    // returns a reason only on failure, a reason here emits outputFailed and the note is dropped.
    if (m_output.isOpen() && !m_output.hasStopped())
        return true;
    m_output.close();
    if (!m_output.open())
        return true;
    emit outputFailed();
    return false;
}

void NoteScheduler::noteOn(int channel, int note, int velocity) {
    m_output.noteOn(channel, note, velocity);
    if (m_observer)
        m_observer({channel, note, true});
    // Because every note-on restarts the idle timer, a quiet output closes 3 s after the last
    // note.
    m_idleTimer.start();
}

void NoteScheduler::noteOff(int channel, int note) {
    m_output.noteOff(channel, note);
    if (m_observer)
        m_observer({channel, note, false});
}

void NoteScheduler::playGuitarNote(int note) {
    cancelOff(GuitarChannel, note);
    noteOn(GuitarChannel, note, GuitarVelocity);
    // A note plucked again replaces its pending off, so it rings a full 1800 ms from the latest
    // pluck.
    scheduleOff(GuitarChannel, note, m_clock() + GuitarRingMs);
}

void NoteScheduler::scheduleOff(int channel, int note, qint64 dueMs) {
    m_pendingOffs.push_back({dueMs, channel, note});
    armNoteOffTimer();
}

void NoteScheduler::cancelOff(int channel, int note) {
    std::erase_if(m_pendingOffs, [&](const PendingOff& off) {
        return off.channel == channel && off.note == note;
    });
}

void NoteScheduler::armNoteOffTimer() {
    if (m_pendingOffs.empty()) {
        m_noteOffTimer.stop();
        return;
    }
    const auto next = std::min_element(
        m_pendingOffs.begin(), m_pendingOffs.end(),
        [](const PendingOff& a, const PendingOff& b) { return a.dueMs < b.dueMs; });
    // The timer is set for the earliest due time: an off due at 1300 ms when the clock reads 1250
    // ms fires in 50 ms. An overdue off gives 0 and fires on the next turn of the event loop.
    m_noteOffTimer.start(int(std::max<qint64>(0, next->dueMs - m_clock())));
}
