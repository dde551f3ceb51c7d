// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "midinote.h"

namespace {

constexpr unsigned char StatusKindMask = 0xF0;
constexpr unsigned char NoteOff = 0x80;
constexpr unsigned char NoteOn = 0x90;

}  // namespace

std::optional<MidiNoteEvent> classifyMidiMessage(const std::vector<unsigned char>& message) {
    // A message shorter than three bytes carries no note and velocity, so it is no key.
    if (message.size() < 3)
        return std::nullopt;
    // The mask drops the channel in the low four bits, so 0x93 and 0x90 both read as note-on.
    const unsigned char kind = message[0] & StatusKindMask;
    const int note = message[1];
    const int velocity = message[2];
    // So 0x90 60 0 releases note 60, just as a note-off would.
    if (kind == NoteOn && velocity > 0)
        return MidiNoteEvent{MidiNoteEvent::Kind::Press, note};
    if (kind == NoteOn || kind == NoteOff)
        return MidiNoteEvent{MidiNoteEvent::Kind::Release, note};
    return std::nullopt;
}
