// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

class FadeOut;
class SynthEngine;

// A note as the synthesizer plays it with no audio output: the left channel
// from the note-on, held for the whole time. Leaves the synthesizer silent.
std::vector<float> renderNote(const SynthEngine& engine, int channel, int midiNote, double seconds,
                              int velocity = 100);

// The left channel of what sounds next, rendered buffer by buffer as the
// audio thread renders it for the output, through the fade.
std::vector<float> renderAsPlayed(const SynthEngine& engine, FadeOut& fade, double seconds);
