// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "midisystem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

bool midiSystemPresent(const MidiSystemPlaces& places,
                       const std::function<bool(const std::string&)>& exists) {
    const std::string server = places.jackServer.empty() ? "default" : places.jackServer;
    const std::string jackSocket =
        "/dev/shm/jack_" + server + "_" + std::to_string(places.userId) + "_0";
    if (exists("/dev/snd/seq") || exists(jackSocket))
        return true;
    return !places.runtimeDir.empty() && exists(places.runtimeDir + "/pipewire-0");
}

bool midiSystemPresent() {
    const auto env = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    return midiSystemPresent({env("JACK_DEFAULT_SERVER"), env("XDG_RUNTIME_DIR"), getuid()},
                             [](const std::string& path) {
                                 struct stat info;
                                 return stat(path.c_str(), &info) == 0;
                             });
}
