// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notelistener.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "yin.h"

namespace {

double hzOfNote(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

// A step of about 5 ms, even so that it halves exactly.
int hopFor(double sampleRate) {
    return 2 * int(std::lround(sampleRate / 375));
}

// The room's noise is the least loudness of the last two seconds: it follows
// a fan turned on, or a chord held, within that time. A sound counts from
// 12 dB over it, and never under -70 dBFS.
constexpr double NoiseSeconds = 2.0;
constexpr double OverNoise = 16.0;
constexpr double QuietestPower = 1e-7;
// The loudness an attack is judged by is that of the last 20 ms, longer than
// the lowest note's period. An attack: the sound more than 2.5 times as
// strong as at any time in the 40 ms before. Its own rise takes a few steps,
// so none counts again for 80 ms.
constexpr size_t LoudnessSteps = 4;
constexpr size_t RiseSteps = 8;
constexpr double Rise = 2.5;
constexpr double AttackGapSeconds = 0.08;
// A pitch has settled when this many steps in a row find it; one that has
// not within 300 ms of its attack never will.
constexpr int SettledSteps = 3;
constexpr double SettlingSeconds = 0.3;
constexpr double ClearTone = 0.2;
constexpr double OctaveDoubt = 0.4;
// A note ringing out may fade almost to nothing and swell again (a piano's
// strings beating against each other): the same pitch back within a second,
// 15 dB or more under the note, is its ring and no new note.
constexpr double RingSeconds = 1.0;
constexpr double RingShare = 0.03;
constexpr double CentsAllowed = 40;

}  // namespace

NoteListener::NoteListener(double sampleRate, double quietSeconds)
    : m_sampleRate(sampleRate),
      m_hop(hopFor(sampleRate)),
      m_window(int(std::lround(0.021 * sampleRate / 2))),
      m_minLag(int(sampleRate / 2 / hzOfNote(HighestNote + 1))),
      m_maxLag(int(sampleRate / 2 / hzOfNote(LowestNote - 1)) + 1),
      m_quietSteps(quietSeconds * sampleRate / m_hop) {
    m_hopSamples.reserve(m_hop);
    m_history.assign(m_window + m_maxLag + 2, 0.0f);
}

std::vector<HeardNote> NoteListener::listen(std::span<const float> samples) {
    std::vector<HeardNote> heard;
    for (float sample : samples) {
        m_hopSamples.push_back(sample);
        if (int(m_hopSamples.size()) == m_hop) {
            m_samplesHeard += m_hop;
            step(heard);
            m_hopSamples.clear();
        }
    }
    return heard;
}

void NoteListener::step(std::vector<HeardNote>& heard) {
    // Pitch is looked for at half the rate: the highest note's period is
    // still some 18 samples long, and a quarter of the work remains.
    const int half = m_hop / 2;
    std::move(m_history.begin() + half, m_history.end(), m_history.begin());
    double power = 0;
    for (int i = 0; i < half; ++i) {
        const float a = m_hopSamples[2 * i];
        const float b = m_hopSamples[2 * i + 1];
        m_history[m_history.size() - half + i] = 0.5f * (a + b);
        power += double(a) * a + double(b) * b;
    }
    power /= m_hop;
    m_level = std::clamp(1.0 + std::log10(std::max(power, 1e-12)) / 6.0, 0.0, 1.0);
    ++m_steps;

    m_recentPower.push_back(power);
    if (m_recentPower.size() > LoudnessSteps)
        m_recentPower.erase(m_recentPower.begin());
    const double loudness =
        std::accumulate(m_recentPower.begin(), m_recentPower.end(), 0.0) / m_recentPower.size();

    m_noise.push_back(loudness);
    const double stepsPerSecond = m_sampleRate / m_hop;
    if (m_noise.size() > NoiseSeconds * stepsPerSecond)
        m_noise.pop_front();
    if (m_steps > m_quietSteps) {
        const double noise = *std::min_element(m_noise.begin(), m_noise.end());
        const bool loud = loudness > std::max(OverNoise * noise, QuietestPower);
        if (loud && m_state != State::Settling && isAttack(loudness) &&
            m_steps - m_attackStep > AttackGapSeconds * stepsPerSecond) {
            end(heard);
            m_state = State::Settling;
            m_attackStep = m_steps;
            m_peak = 0;
            m_candidate = -1;
            m_agreeing = 0;
        }
        m_peak = std::max(m_peak, loudness);
        if (m_state == State::Settling) {
            const int note = windowNote();
            m_agreeing = note == m_candidate ? m_agreeing + 1 : 1;
            m_candidate = note;
            if (note >= 0 && m_agreeing >= SettledSteps) {
                m_state = State::Sounding;
                if (!isRing(note)) {
                    m_sounding = note;
                    heard.push_back({note, true, m_samplesHeard});
                }
            } else if (m_steps - m_attackStep > SettlingSeconds * stepsPerSecond) {
                m_state = State::Sounding;
            }
        }
        if (!loud && m_state == State::Sounding)
            end(heard);
    }
    m_recentLoudness.push_back(loudness);
    if (m_recentLoudness.size() > RiseSteps)
        m_recentLoudness.erase(m_recentLoudness.begin());
}

bool NoteListener::isAttack(double loudness) const {
    const auto quietest = std::min_element(m_recentLoudness.begin(), m_recentLoudness.end());
    return quietest == m_recentLoudness.end() || loudness > Rise * *quietest;
}

int NoteListener::windowNote() const {
    const std::optional<Periodicity> found = yinPeriod(m_history, m_minLag, m_maxLag, m_window);
    if (!found || found->aperiodicity > ClearTone || found->halfPeriod < OctaveDoubt)
        return -1;
    const double hz = m_sampleRate / 2 / found->period;
    const double note = 69 + 12 * std::log2(hz / 440);
    const int nearest = int(std::lround(note));
    if (std::abs(note - nearest) * 100 > CentsAllowed || nearest < LowestNote ||
        nearest > HighestNote)
        return -1;
    return nearest;
}

bool NoteListener::isRing(int note) const {
    return note == m_lastNote && m_steps - m_lastEndStep < RingSeconds * m_sampleRate / m_hop &&
           m_peak < RingShare * m_lastPeak;
}

void NoteListener::end(std::vector<HeardNote>& heard) {
    if (m_sounding >= 0) {
        heard.push_back({m_sounding, false, m_samplesHeard});
        m_lastNote = m_sounding;
        m_lastPeak = m_peak;
        m_lastEndStep = m_steps;
    }
    m_sounding = -1;
    m_state = State::Quiet;
}
