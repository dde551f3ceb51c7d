// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

// A key going down or coming up on a MIDI keyboard.
struct MidiNoteEvent {
    enum class Kind { Press, Release };
    Kind kind;
    int note;
    bool operator==(const MidiNoteEvent&) const = default;
};

// Note-on with a velocity above 0 presses its note; note-off, and note-on
// with velocity 0 (how many keyboards send a release), release it. Any
// channel. Every other message is no key at all.
std::optional<MidiNoteEvent> classifyMidiMessage(const std::vector<unsigned char>& message);
