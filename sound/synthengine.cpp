// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "synthengine.h"

#include <QFileInfo>

#include "soundtexts.h"

namespace {

// Output buffer: 4 periods of 128 frames, 11.6 ms at 44.1 kHz.
constexpr int Periods = 4;
// Several strings or keys at once stay below full scale.
constexpr double Gain = 0.4;

}  // namespace

QString firstExistingFile(const QStringList& candidates) {
    for (const QString& path : candidates) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

SynthEngine::SynthEngine(const FluidSynthApi& api, fluid_settings_t* settings)
    : m_api(api), m_settings(settings) {}

SynthEngine::~SynthEngine() {
    if (m_synth)
        m_api.deleteSynth(m_synth);
    m_api.deleteSettings(m_settings);
}

std::variant<std::unique_ptr<SynthEngine>, QString> SynthEngine::create(const Options& options) {
    const FluidSynthApi* api = fluidSynthApi();
    if (!api)
        return soundtexts::NoLibrary();
    const QString soundFont = firstExistingFile(options.soundFonts);
    if (soundFont.isEmpty())
        return soundtexts::NoSoundFont().arg(options.soundFonts.join(QStringLiteral(", ")));

    std::unique_ptr<SynthEngine> engine(new SynthEngine(*api, api->newSettings()));
    fluid_settings_t* settings = engine->m_settings;
    // A realtime audio thread needs privileges a desktop user rarely has, and
    // FluidSynth would complain about it.
    api->settingsSetInt(settings, "audio.realtime-prio", 0);
    api->settingsSetInt(settings, "audio.period-size", PeriodSize);
    api->settingsSetInt(settings, "audio.periods", Periods);
    // On JACK the outputs are connected to the system's playback ports;
    // otherwise they play into nothing until a patchbay connects them.
    api->settingsSetInt(settings, "audio.jack.autoconnect", 1);
    // Only the samples of the two instruments are read, not the whole font.
    api->settingsSetInt(settings, "synth.dynamic-sample-loading", 1);
    api->settingsSetInt(settings, "synth.reverb.active", options.effects);
    api->settingsSetInt(settings, "synth.chorus.active", options.effects);
    api->settingsSetNum(settings, "synth.gain", Gain);

    engine->m_synth = api->newSynth(settings);
    if (!engine->m_synth ||
        api->sfload(engine->m_synth, soundFont.toLocal8Bit().constData(), 1) == FLUID_FAILED)
        return soundtexts::BadSoundFont().arg(soundFont);
    api->programChange(engine->m_synth, PianoChannel, AcousticGrandProgram);
    api->programChange(engine->m_synth, GuitarChannel, NylonGuitarProgram);
    return engine;
}

double SynthEngine::sampleRate() const {
    double rate = 0;
    m_api.settingsGetNum(m_settings, "synth.sample-rate", &rate);
    return rate;
}
