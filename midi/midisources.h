// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// The name the program's MIDI client and its input port carry.
inline constexpr char MidiClientName[] = "Klangvik";

enum class MidiSystem { Alsa, Jack };

// A port that sends MIDI, by the name RtMidi gives it: ALSA
// "Client:Port 20:0", JACK "client:port".
struct MidiSource {
    MidiSystem system;
    std::string name;
    bool operator==(const MidiSource&) const = default;
};

// The sources the program listens to, in the order seen: every source but its
// own ports and ALSA's "Midi Through", and each keyboard once.
//
// A keyboard on ALSA also shows in JACK when a bridge carries it there:
// a2jmidid names it "a2j:Name [20] (capture): Port", PipeWire
// "Midi-Bridge:Name:(capture_0) Port" (older versions "Midi-Bridge:Port
// (capture)"). The device of such a JACK port is the text after the bridge's
// "a2j:" or "Midi-Bridge:" up to the first " [", ":(" or " (". When an ALSA
// source has that device as its client or port name, the ALSA port is the one
// listened to and the JACK one is left out.
std::vector<MidiSource> sourcesToConnect(const std::vector<MidiSource>& seen);
