// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fluidsynthoutput.h"

#include <chrono>
#include <cstring>
#include <thread>
#include <variant>

#include "fadeout.h"
#include "jackplayback.h"
#include "soundtexts.h"
#include "synthengine.h"

namespace {

// The first output that opens wins: a sound server before the bare device.
constexpr const char* AudioDrivers[] = {"pipewire", "pulseaudio", "jack", "alsa"};
// The audio thread asks for a buffer every few milliseconds; when it has not
// for this long, it has stopped (the sound server went away).
constexpr qint64 StoppedAfterNs = 500'000'000;
// A fade and its silence take some 30 ms of sound, rendered a buffer at a
// time as the sound server asks; one that has not asked for this long is
// holding the audio thread, and the fade is not waited for.
constexpr qint64 StalledAfterNs = 50'000'000;

qint64 steadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

FluidSynthOutput::FluidSynthOutput() = default;

FluidSynthOutput::~FluidSynthOutput() {
    close();
}

std::optional<QString> FluidSynthOutput::open() {
    if (!m_engine) {
        auto created = SynthEngine::create({});
        if (auto* reason = std::get_if<QString>(&created))
            return *reason;
        m_engine = std::move(std::get<std::unique_ptr<SynthEngine>>(created));
        m_fade = std::make_unique<FadeOut>(m_engine->sampleRate());
    }
    const FluidSynthApi& api = m_engine->api();
    m_lastRenderNs = steadyNowNs();
    for (const char* driver : AudioDrivers) {
        api.settingsSetStr(m_engine->settings(), "audio.driver", driver);
        m_driver = api.newAudioDriver(m_engine->settings(), &FluidSynthOutput::render, this);
        if (m_driver) {
            m_onJackWithoutPlayback = std::strcmp(driver, "jack") == 0 && !jackHasPlaybackPorts();
            return std::nullopt;
        }
    }
    return soundtexts::NoOutput();
}

void FluidSynthOutput::close() {
    if (!m_driver)
        return;
    if (isSounding()) {
        m_fade->start();
        while (!m_fade->isDone() && steadyNowNs() - m_lastRenderNs < StalledAfterNs)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const FluidSynthApi& api = m_engine->api();
    api.deleteAudioDriver(m_driver);
    m_driver = nullptr;
    api.allSoundsOff(m_engine->synth(), -1);
    m_fade->reset();
}

bool FluidSynthOutput::hasStopped() const {
    return steadyNowNs() - m_lastRenderNs > StoppedAfterNs;
}

std::optional<QString> FluidSynthOutput::notice() const {
    if (m_onJackWithoutPlayback)
        return soundtexts::jackWithoutPlayback();
    return std::nullopt;
}

void FluidSynthOutput::noteOn(int channel, int note, int velocity) {
    m_engine->api().noteOn(m_engine->synth(), channel, note, velocity);
}

void FluidSynthOutput::noteOff(int channel, int note) {
    m_engine->api().noteOff(m_engine->synth(), channel, note);
}

bool FluidSynthOutput::isSounding() const {
    return m_engine->api().activeVoiceCount(m_engine->synth()) > 0;
}

// On FluidSynth's audio thread.
int FluidSynthOutput::render(void* data, int len, int nfx, float* fx[], int nout, float* out[]) {
    auto* output = static_cast<FluidSynthOutput*>(data);
    output->m_lastRenderNs = steadyNowNs();
    return renderBuffer(*output->m_engine, *output->m_fade, len, nfx, fx, nout, out);
}

int renderBuffer(const SynthEngine& engine, FadeOut& fade, int len, int nfx, float* fx[], int nout,
                 float* out[]) {
    for (int i = 0; i < nout; ++i)
        std::memset(out[i], 0, sizeof(float) * len);
    for (int i = 0; i < nfx; ++i)
        std::memset(fx[i], 0, sizeof(float) * len);
    // Reverb and chorus go into the dry output, so that one fade covers all.
    float* mixed[] = {out[0], out[1], out[0], out[1]};
    const int result = engine.api().process(engine.synth(), len, 4, mixed, nout, out);
    fade.apply(out, nout, len);
    return result;
}
