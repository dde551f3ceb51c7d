// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fadeout.h"

#include <algorithm>

namespace {

constexpr double FadeSeconds = 0.005;
// Longer than a sound server holds: FluidSynth's PulseAudio stream keeps a
// period or two, JACK one cycle.
constexpr double SilenceSeconds = 0.025;

}  // namespace

FadeOut::FadeOut(double sampleRate)
    : m_fadeFrames(std::max(1, int(FadeSeconds * sampleRate))),
      m_silentFrames(int(SilenceSeconds * sampleRate)) {}

void FadeOut::start() {
    m_started = true;
}

void FadeOut::reset() {
    m_started = false;
    m_done = false;
    m_position = 0;
}

void FadeOut::apply(float* const* channels, int channelCount, int frames) {
    if (!m_started)
        return;
    for (int i = 0; i < frames; ++i) {
        const float gain = std::max(0.0f, 1.0f - float(m_position) / float(m_fadeFrames));
        for (int c = 0; c < channelCount; ++c)
            channels[c][i] *= gain;
        if (m_position < m_fadeFrames + m_silentFrames)
            ++m_position;
        else
            m_done = true;
    }
}
