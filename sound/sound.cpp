// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <variant>

#include "soundtexts.h"
#include "synthengine.h"

namespace {

constexpr int PianoVelocity = 100;
constexpr int GuitarVelocity = 90;
constexpr qint64 PianoShortestMs = 300;
constexpr qint64 GuitarRingMs = 1800;
constexpr int StrumGapMs = 30;
// FluidSynth renders silence for as long as its output is open, a fifth of a
// core; a few quiet seconds close it, and reopening takes a few milliseconds.
constexpr int IdleCloseMs = 3000;
// The audio thread asks for a buffer every few milliseconds; when it has not
// for this long, it has stopped (the sound server went away).
constexpr qint64 StoppedAfterNs = 500'000'000;

// The first output that opens wins: a sound server before the bare device.
constexpr const char* AudioDrivers[] = {"pipewire", "pulseaudio", "jack", "alsa"};

qint64 steadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

Sound::Sound(QObject* parent) : QObject(parent) {
    m_clock.start();
    m_strumTimer.setInterval(StrumGapMs);
    connect(&m_strumTimer, &QTimer::timeout, this, &Sound::StrumTimer_Timer);
    m_noteOffTimer.setSingleShot(true);
    connect(&m_noteOffTimer, &QTimer::timeout, this, &Sound::NoteOffTimer_Timer);
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(IdleCloseMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &Sound::IdleTimer_Timer);
}

Sound::~Sound() {
    closeOutput();
}

std::optional<QString> Sound::turnOn() {
    if (m_on)
        return std::nullopt;
    if (!m_engine) {
        auto created = SynthEngine::create({});
        if (auto* reason = std::get_if<QString>(&created))
            return *reason;
        m_engine = std::move(std::get<std::unique_ptr<SynthEngine>>(created));
    }
    if (!openOutput())
        return soundtexts::NoOutput();
    m_on = true;
    m_idleTimer.start();
    return std::nullopt;
}

void Sound::turnOff() {
    m_on = false;
    m_strumTimer.stop();
    m_strumNotes.clear();
    m_noteOffTimer.stop();
    m_pendingOffs.clear();
    m_pianoPressedAtMs.clear();
    m_idleTimer.stop();
    if (m_engine)
        m_engine->api().allSoundsOff(m_engine->synth(), -1);
    closeOutput();
}

void Sound::pianoPress(int midiNote) {
    if (!m_on || !ensureOutput())
        return;
    cancelOff(PianoChannel, midiNote);
    noteOn(PianoChannel, midiNote, PianoVelocity);
    m_pianoPressedAtMs[midiNote] = m_clock.elapsed();
}

void Sound::pianoRelease(int midiNote) {
    const auto pressed = m_pianoPressedAtMs.find(midiNote);
    if (!m_on || pressed == m_pianoPressedAtMs.end())
        return;
    const qint64 dueMs = pressed->second + PianoShortestMs;
    m_pianoPressedAtMs.erase(pressed);
    if (dueMs <= m_clock.elapsed())
        noteOff(PianoChannel, midiNote);
    else
        scheduleOff(PianoChannel, midiNote, dueMs);
}

void Sound::guitarPluckWritten(int writtenMidiNote) {
    if (m_on && ensureOutput())
        playGuitarNote(guitarSoundingNote(writtenMidiNote));
}

void Sound::strum(const GuitarFingering& fingering) {
    if (!m_on || !ensureOutput())
        return;
    const std::vector<int> notes = strumNotes(fingering);
    m_strumNotes.assign(notes.begin(), notes.end());
    StrumTimer_Timer();
    if (!m_strumNotes.empty())
        m_strumTimer.start();
}

void Sound::setNoteObserver(std::function<void(const NoteEvent&)> observer) {
    m_observer = std::move(observer);
}

void Sound::StrumTimer_Timer() {
    if (!m_strumNotes.empty()) {
        playGuitarNote(m_strumNotes.front());
        m_strumNotes.pop_front();
    }
    if (m_strumNotes.empty())
        m_strumTimer.stop();
}

void Sound::NoteOffTimer_Timer() {
    const qint64 now = m_clock.elapsed();
    std::vector<PendingOff> due;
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

void Sound::IdleTimer_Timer() {
    if (!m_driver)
        return;
    const bool busy = !m_pianoPressedAtMs.empty() || !m_pendingOffs.empty() ||
                      !m_strumNotes.empty() ||
                      m_engine->api().activeVoiceCount(m_engine->synth()) > 0;
    if (busy)
        m_idleTimer.start();
    else
        closeOutput();
}

bool Sound::openOutput() {
    const FluidSynthApi& api = m_engine->api();
    m_lastRenderNs = steadyNowNs();
    for (const char* driver : AudioDrivers) {
        api.settingsSetStr(m_engine->settings(), "audio.driver", driver);
        m_driver = api.newAudioDriver(m_engine->settings(), &Sound::render, this);
        if (m_driver)
            return true;
    }
    return false;
}

void Sound::closeOutput() {
    if (!m_driver)
        return;
    m_engine->api().deleteAudioDriver(m_driver);
    m_driver = nullptr;
}

bool Sound::outputStopped() const {
    return steadyNowNs() - m_lastRenderNs > StoppedAfterNs;
}

bool Sound::ensureOutput() {
    if (m_driver && !outputStopped())
        return true;
    closeOutput();
    if (openOutput())
        return true;
    turnOff();
    emit failed(soundtexts::OutputLost());
    return false;
}

void Sound::noteOn(int channel, int note, int velocity) {
    m_engine->api().noteOn(m_engine->synth(), channel, note, velocity);
    if (m_observer)
        m_observer({channel, note, true});
    m_idleTimer.start();
}

void Sound::noteOff(int channel, int note) {
    m_engine->api().noteOff(m_engine->synth(), channel, note);
    if (m_observer)
        m_observer({channel, note, false});
}

void Sound::scheduleOff(int channel, int note, qint64 dueMs) {
    m_pendingOffs.push_back({dueMs, channel, note});
    armNoteOffTimer();
}

void Sound::cancelOff(int channel, int note) {
    std::erase_if(m_pendingOffs, [&](const PendingOff& off) {
        return off.channel == channel && off.note == note;
    });
}

void Sound::armNoteOffTimer() {
    if (m_pendingOffs.empty()) {
        m_noteOffTimer.stop();
        return;
    }
    const auto next = std::min_element(
        m_pendingOffs.begin(), m_pendingOffs.end(),
        [](const PendingOff& a, const PendingOff& b) { return a.dueMs < b.dueMs; });
    m_noteOffTimer.start(int(std::max<qint64>(0, next->dueMs - m_clock.elapsed())));
}

void Sound::playGuitarNote(int soundingNote) {
    cancelOff(GuitarChannel, soundingNote);
    noteOn(GuitarChannel, soundingNote, GuitarVelocity);
    scheduleOff(GuitarChannel, soundingNote, m_clock.elapsed() + GuitarRingMs);
}

// On FluidSynth's audio thread.
int Sound::render(void* data, int len, int nfx, float* fx[], int nout, float* out[]) {
    auto* sound = static_cast<Sound*>(data);
    sound->m_lastRenderNs = steadyNowNs();
    for (int i = 0; i < nout; ++i)
        std::memset(out[i], 0, sizeof(float) * len);
    const FluidSynthApi& api = sound->m_engine->api();
    if (nfx == 0) {
        // No effect buffers: reverb and chorus go into the dry output.
        float* mixed[] = {out[0], out[1], out[0], out[1]};
        return api.process(sound->m_engine->synth(), len, 4, mixed, nout, out);
    }
    return api.process(sound->m_engine->synth(), len, nfx, fx, nout, out);
}
