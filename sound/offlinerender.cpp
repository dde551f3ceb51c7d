// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "offlinerender.h"

#include <algorithm>

#include "fluidsynthoutput.h"
#include "synthengine.h"

std::vector<float> renderNote(const SynthEngine& engine, int channel, int midiNote, double seconds,
                              int velocity) {
    const FluidSynthApi& api = engine.api();
    // The length in frames is the time at the synthesizer's sample rate, cut down to a whole
    // frame: 0.5 s at 44100 Hz gives 22050 frames.
    const int frames = int(seconds * engine.sampleRate());
    std::vector<float> left(frames);
    std::vector<float> right(frames);
    api.noteOn(engine.synth(), channel, midiNote, velocity);
    // One call renders every frame into both buffers, one sample apart. Only the left one is
    // returned.
    api.writeFloat(engine.synth(), frames, left.data(), 0, 1, right.data(), 0, 1);
    // Ends the note at once with no release tail, so the next render starts from silence.
    api.allSoundsOff(engine.synth(), channel);
    return left;
}

std::vector<float> renderAsPlayed(const SynthEngine& engine, FadeOut& fade, double seconds) {
    const int frames = int(seconds * engine.sampleRate());
    std::vector<float> left(frames);
    // The right channel is one period, written over by each buffer and never read.
    std::vector<float> right(SynthEngine::PeriodSize);
    for (int done = 0; done < frames; done += SynthEngine::PeriodSize) {
        // Each step renders at most one period and the last one takes what is left: 300 frames go
        // as 128, 128 and 44.
        const int len = std::min(SynthEngine::PeriodSize, frames - done);
        float* out[] = {left.data() + done, right.data()};
        renderBuffer(engine, fade, len, 0, nullptr, 2, out);
    }
    return left;
}
