// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "midisystem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

std::vector<std::string> midiSystemFiles(const MidiSystemPlaces& places) {
    // An empty JACK_DEFAULT_SERVER means the server named default. For user id 1000, the socket
    // looked for is /dev/shm/jack_default_1000_0.
    const std::string server = places.jackServer.empty() ? "default" : places.jackServer;
    std::vector<std::string> files{
        "/dev/snd/seq", "/dev/shm/jack_" + server + "_" + std::to_string(places.userId) + "_0"};
    // Without a runtime directory, no PipeWire socket is looked for.
    if (!places.runtimeDir.empty())
        files.push_back(places.runtimeDir + "/pipewire-0");
    return files;
}

MidiSystemsSeen midiSystemsSeen() {
    const auto env = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    MidiSystemsSeen seen;
    for (const std::string& file :
         midiSystemFiles({env("JACK_DEFAULT_SERVER"), env("XDG_RUNTIME_DIR"), getuid()})) {
        struct stat info;
        // A file that stat cannot reach is left out. The list keeps midiSystemFiles' order, so
        // comparing two lists with == notices a system that started, stopped or started again.
        if (stat(file.c_str(), &info) == 0)
            seen.push_back({info.st_dev, info.st_ino});
    }
    return seen;
}
