// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>

// A fade to silence, asked for on the program's thread and applied to the
// buffers on the audio thread: the sound falls to nothing over a few
// milliseconds, then stays silent long enough for the sound server's buffer
// to play out, so that closing the output then cuts nothing that is heard.
class FadeOut {
public:
    explicit FadeOut(double sampleRate);

    // From any thread.
    void start();
    bool isDone() const { return m_done; }
    // Full sound again; only while no audio thread renders.
    void reset();

    // On the audio thread: scales the channels' frames by the fade, if one was started.
    void apply(float* const* channels, int channelCount, int frames);

private:
    const int m_fadeFrames;
    const int m_silentFrames;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_done{false};
    int m_position = 0;  // frames since the fade began
};
