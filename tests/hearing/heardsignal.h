// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <variant>
#include <vector>

#include "instrumentchannels.h"
#include "notelistener.h"
#include "offlinerender.h"
#include "synthengine.h"

// Signals for the note listener: the program's own instruments rendered by
// FluidSynth, a room's noise under them, and where each note began.

inline std::unique_ptr<SynthEngine> hearingEngine() {
    auto created = SynthEngine::create({});
    if (auto* engine = std::get_if<std::unique_ptr<SynthEngine>>(&created))
        return std::move(*engine);
    return nullptr;
}

// Pink noise (Paul Kellet's filter over white noise), about 0.1 RMS at scale 1.
class PinkNoise {
public:
    explicit PinkNoise(unsigned seed) : m_random(seed) {}
    float next() {
        const double white = m_white(m_random);
        b0 = 0.99886 * b0 + white * 0.0555179;
        b1 = 0.99332 * b1 + white * 0.0750759;
        b2 = 0.96900 * b2 + white * 0.1538520;
        b3 = 0.86650 * b3 + white * 0.3104856;
        b4 = 0.55000 * b4 + white * 0.5329522;
        b5 = -0.7616 * b5 - white * 0.0168980;
        const double pink = b0 + b1 + b2 + b3 + b4 + b5 + b6 + white * 0.5362;
        b6 = white * 0.115926;
        return float(pink * 0.0323);
    }

private:
    std::mt19937 m_random;
    std::normal_distribution<double> m_white{0.0, 1.0};
    double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
};

inline double rms(std::span<const float> samples) {
    double sum = 0;
    for (float s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

// A recording being put together: notes and quiet laid end to end, with
// noise of a fixed loudness under all of it.
struct Recording {
    std::vector<float> samples;
    std::vector<std::int64_t> onsets;  // where each note laid down begins

    void addQuiet(double seconds, double sampleRate) {
        samples.resize(samples.size() + size_t(seconds * sampleRate), 0.0f);
    }
    void addNote(const std::vector<float>& note) {
        onsets.push_back(std::int64_t(samples.size()));
        samples.insert(samples.end(), note.begin(), note.end());
    }
    void addNoise(double noiseRms, unsigned seed) {
        PinkNoise noise(seed);
        for (float& s : samples)
            s += float(noise.next() * noiseRms / 0.1);
    }
};

// A tone of this frequency with the partials of a plucked string, dying
// away over a second: for pitches between the semitones.
inline std::vector<float> pluckedTone(double hz, double seconds, double sampleRate) {
    std::vector<float> tone(size_t(seconds * sampleRate));
    for (size_t i = 0; i < tone.size(); ++i) {
        const double t = double(i) / sampleRate;
        double sum = 0;
        for (int partial = 1; partial <= 6; ++partial)
            sum += std::sin(2 * M_PI * hz * partial * t) / partial;
        tone[i] = float(0.3 * sum * std::exp(-3 * t));
    }
    return tone;
}

// Every note the listener heard beginning.
inline std::vector<HeardNote> notesBegun(NoteListener& listener, std::span<const float> samples) {
    std::vector<HeardNote> begun;
    // In pieces of the size a sound server hands over.
    constexpr size_t Piece = 480;
    for (size_t at = 0; at < samples.size(); at += Piece) {
        for (const HeardNote& heard :
             listener.listen(samples.subspan(at, std::min(Piece, samples.size() - at))))
            if (heard.began)
                begun.push_back(heard);
    }
    return begun;
}
