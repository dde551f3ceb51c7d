// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <atomic>
#include <memory>

#include "audiooutput.h"

class FadeOut;
class SynthEngine;
struct _fluid_audio_driver_t;  // NOLINT(bugprone-reserved-identifier): FluidSynth's own name

// The synthesizer with FluidSynth's own audio output: the first of PipeWire,
// PulseAudio, JACK (its outputs connected to the system's playback ports) and
// ALSA that opens. FluidSynth and the SoundFont are loaded at the first open.
class FluidSynthOutput : public AudioOutput {
public:
    FluidSynthOutput();
    ~FluidSynthOutput() override;
    FluidSynthOutput(const FluidSynthOutput&) = delete;
    FluidSynthOutput& operator=(const FluidSynthOutput&) = delete;

    std::optional<QString> open() override;
    void close() override;
    bool isOpen() const override { return m_driver != nullptr; }
    bool hasStopped() const override;
    std::optional<QString> notice() const override;
    void noteOn(int channel, int note, int velocity) override;
    void noteOff(int channel, int note) override;
    bool isSounding() const override;

private:
    static int render(void* data, int len, int nfx, float* fx[], int nout, float* out[]);

    std::unique_ptr<SynthEngine> m_engine;
    std::unique_ptr<FadeOut> m_fade;
    _fluid_audio_driver_t* m_driver = nullptr;
    bool m_onJackWithoutPlayback = false;
    // Steady-clock time of the audio thread's last buffer, in nanoseconds.
    std::atomic<qint64> m_lastRenderNs{0};
};

// One buffer as the audio thread renders it: the synthesizer's sound, reverb
// and chorus mixed in (the output's own effect buffers stay silent), scaled by
// the fade.
int renderBuffer(const SynthEngine& engine, FadeOut& fade, int len, int nfx, float* fx[], int nout,
                 float* out[]);
