// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <compare>
#include <string>
#include <vector>

// Where the MIDI systems are reached: the ALSA sequencer, a JACK server (by
// its socket, for the server JACK_DEFAULT_SERVER names or "default") and a
// PipeWire daemon, which serves JACK clients. Looking costs a few file
// checks, where loading the MIDI libraries costs several megabytes.
struct MidiSystemPlaces {
    std::string jackServer;  // JACK_DEFAULT_SERVER, or empty
    std::string runtimeDir;  // XDG_RUNTIME_DIR, or empty
    unsigned userId;
};
std::vector<std::string> midiSystemFiles(const MidiSystemPlaces& places);

// The MIDI system files there now, each by its file's identity: a server
// started again makes a new socket, so the list changes whenever a system
// starts, stops or starts again, and a connection made before is dead.
struct FileIdentity {
    unsigned long long device;
    unsigned long long inode;
    auto operator<=>(const FileIdentity&) const = default;
};
using MidiSystemsSeen = std::vector<FileIdentity>;
// For this process, with its environment; empty without any MIDI system.
MidiSystemsSeen midiSystemsSeen();
