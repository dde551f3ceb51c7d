// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "midinote.h"

// The program's MIDI connections. They live in the module klangvik_rtmidi,
// which MidiInput loads when it starts, so that RtMidi and the ALSA and JACK
// libraries it pulls in stay out of the program's launch.
class MidiPorts {
public:
    // Called on RtMidi's own threads with a key and the inlet it came in by:
    // the connection of one ALSA source, or the program's own port on a MIDI
    // system, which every JACK source and every patchbay connection reach.
    using NoteSink = std::function<void(MidiNoteEvent, const std::string& inlet)>;

    virtual ~MidiPorts() = default;

    // Connects the sources that appeared since the last scan and forgets
    // those that vanished. Returns the inlets that lost a source: the keys
    // held through them will not come up.
    virtual std::vector<std::string> rescan() = 0;

    // The connected sources, by port name.
    virtual std::vector<std::string> connectedSources() const = 0;
};

// The module's entry: opens every MIDI system that opens, offers the input
// port "Klangvik" on each and connects the sources there. Null when no
// system opens; the caller owns the result.
using OpenMidiPorts = MidiPorts* (*)(MidiPorts::NoteSink sink);
inline constexpr char OpenMidiPortsSymbol[] = "klangvikOpenMidiPorts";
inline constexpr char MidiModuleName[] = "modules/klangvik_rtmidi";
