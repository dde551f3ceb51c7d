// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <variant>

#include "fluidsynthlib.h"
#include "instrumentchannels.h"

// The General MIDI SoundFont: Debian's default where one is set up, else
// TimGM6mb from the timgm6mb-soundfont package.
inline const QStringList SoundFontCandidates = {
    QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
    QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
};

// The first of the files that exists; empty when none does.
QString firstExistingFile(const QStringList& candidates);

// A FluidSynth synthesizer with the SoundFont loaded and the piano and the
// guitar on their channels. It has no audio output of its own.
class SynthEngine {
public:
    struct Options {
        bool effects = true;  // reverb and chorus
        QStringList soundFonts = SoundFontCandidates;
    };
    // Frames in one buffer of the audio output.
    static constexpr int PeriodSize = 128;

    // The engine, or the reason for the "Ljud" box why there is none.
    static std::variant<std::unique_ptr<SynthEngine>, QString> create(const Options& options);
    ~SynthEngine();
    SynthEngine(const SynthEngine&) = delete;
    SynthEngine& operator=(const SynthEngine&) = delete;

    const FluidSynthApi& api() const { return m_api; }
    fluid_settings_t* settings() const { return m_settings; }
    fluid_synth_t* synth() const { return m_synth; }
    double sampleRate() const;

private:
    SynthEngine(const FluidSynthApi& api, fluid_settings_t* settings);

    const FluidSynthApi& m_api;
    fluid_settings_t* m_settings;
    fluid_synth_t* m_synth = nullptr;
};
