// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

// A note heard beginning or ending, at a sample counted from the first one
// the listener was given.
struct HeardNote {
    int midiNote;  // as it sounds, A4 = 69 = 440 Hz
    bool began;
    std::int64_t atSample;
    bool operator==(const HeardNote&) const = default;
};

// Hears notes played on an instrument in a stream of mono samples: each
// attack with a clear pitch within 40 cents of a semitone begins one note,
// once its pitch has settled; the note ends when its sound falls back to the
// room's noise or the next attack comes. A note left ringing begins nothing
// more, and an attack with no single clear pitch (several strings at once,
// a knock) begins none. The first seconds measure the room's noise, which
// keeps being followed while nothing is played; nothing is heard in them.
class NoteListener {
public:
    // How long the room's noise is measured before anything is heard, unless
    // told otherwise.
    static constexpr double QuietSeconds = 2.0;

    explicit NoteListener(double sampleRate, double quietSeconds = QuietSeconds);

    // The notes that began or ended in these samples, in order.
    std::vector<HeardNote> listen(std::span<const float> samples);

    // The loudness of the last few milliseconds, from 0 (-60 dBFS or less) to 1 (full scale).
    double level() const { return m_level; }
    // The lowest and highest notes heard: a guitar's low E to a piano's E6,
    // with room for an instrument a little out of tune.
    static constexpr int LowestNote = 40;
    static constexpr int HighestNote = 88;
    // Samples counted from the first.
    std::int64_t samplesHeard() const { return m_samplesHeard; }

private:
    void step(std::vector<HeardNote>& heard);
    bool isAttack(double loudness) const;
    // The note the window's pitch is within 40 cents of; -1 when it has none.
    int windowNote() const;
    // Whether a note settling is the last one's ring swelling again.
    bool isRing(int note) const;
    void end(std::vector<HeardNote>& heard);

    enum class State { Quiet, Settling, Sounding };

    const double m_sampleRate;
    const int m_hop;     // full-rate samples per step
    const int m_window;  // YIN window, in half-rate samples
    const int m_minLag;  // half-rate lags of the highest and lowest notes
    const int m_maxLag;
    const double m_quietSteps;
    std::vector<float> m_hopSamples;
    std::vector<float> m_history;  // half-rate, newest last
    // The power of the last few steps, and their loudness, oldest first.
    std::vector<double> m_recentPower;
    std::vector<double> m_recentLoudness;
    std::int64_t m_samplesHeard = 0;
    std::int64_t m_steps = 0;
    std::deque<double> m_noise;  // the loudness of the last two seconds
    double m_level = 0;
    State m_state = State::Quiet;
    std::int64_t m_attackStep = 0;
    int m_candidate = -1;
    int m_agreeing = 0;
    int m_sounding = -1;
    double m_peak = 0;  // the loudest since the attack
    int m_lastNote = -1;
    double m_lastPeak = 0;
    std::int64_t m_lastEndStep = 0;
};
