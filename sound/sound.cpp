// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound.h"

#include "fluidsynthoutput.h"
#include "soundtexts.h"

Sound::Sound(QObject* parent)
    : Sound(std::make_unique<FluidSynthOutput>(), steadyMsClock(), parent) {}

Sound::Sound(std::unique_ptr<AudioOutput> output, MsClock clock, QObject* parent)
    : QObject(parent), m_output(std::move(output)), m_scheduler(*m_output, std::move(clock)) {
    connect(&m_scheduler, &NoteScheduler::outputFailed, this, &Sound::outputLost);
}

Sound::~Sound() = default;

std::optional<QString> Sound::turnOn() {
    // A second call while on changes nothing and reports no reason.
    if (m_on)
        return std::nullopt;
    // If the output does not open, m_on stays false and the scheduler's reason is passed on
    // unchanged.
    if (auto reason = m_scheduler.start())
        return reason;
    m_on = true;
    if (const auto text = m_output->notice())
        emit notice(*text);
    return std::nullopt;
}

void Sound::turnOff() {
    // The play methods below check m_on, so every note is ignored from here until turnOn()
    // succeeds again.
    m_on = false;
    m_scheduler.stop();
}

void Sound::pianoPress(int midiNote) {
    if (m_on)
        m_scheduler.pianoPress(midiNote);
}

void Sound::pianoRelease(int midiNote) {
    if (m_on)
        m_scheduler.pianoRelease(midiNote);
}

void Sound::guitarPluckWritten(int writtenMidiNote) {
    if (m_on)
        m_scheduler.pluck(guitarSoundingNote(writtenMidiNote));
}

void Sound::strum(const GuitarFingering& fingering) {
    if (m_on)
        m_scheduler.strum(strumNotes(fingering));
}

void Sound::setNoteObserver(std::function<void(const NoteEvent&)> observer) {
    m_scheduler.setNoteObserver(std::move(observer));
}

void Sound::outputLost() {
    // Sound is turned off before failed is emitted, so a receiver already finds isOn() false.
    turnOff();
    emit failed(soundtexts::OutputLost());
}
