// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

// Whether any MIDI system could be there to open: the ALSA sequencer, a JACK
// server (by its socket, for the server JACK_DEFAULT_SERVER names or
// "default") or a PipeWire daemon, which serves JACK clients. Looking costs a
// few file checks, where loading the MIDI libraries costs several megabytes.
struct MidiSystemPlaces {
    std::string jackServer;  // JACK_DEFAULT_SERVER, or empty
    std::string runtimeDir;  // XDG_RUNTIME_DIR, or empty
    unsigned userId;
};
bool midiSystemPresent(const MidiSystemPlaces& places,
                       const std::function<bool(const std::string&)>& exists);
// The same for this process, with its environment and file system.
bool midiSystemPresent();
