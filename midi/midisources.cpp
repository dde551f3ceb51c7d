// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "midisources.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 2> JackBridges = {"a2j:", "Midi-Bridge:"};
constexpr std::array<std::string_view, 3> BridgedDeviceEnds = {" [", ":(", " ("};

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The match is anywhere in the name, so any source whose name contains Klangvik or Midi Through is
// left out.
bool isOwnOrThrough(const MidiSource& source) {
    return contains(source.name, MidiClientName) || contains(source.name, "Midi Through");
}

// The ALSA device a bridged JACK port carries, if it is one.
std::optional<std::string_view> bridgedDevice(std::string_view jackName) {
    for (const std::string_view bridge : JackBridges) {
        if (!jackName.starts_with(bridge))
            continue;
        const std::string_view rest = jackName.substr(bridge.size());
        size_t end = rest.size();
        // A mark that is not found gives npos, the largest size_t, which leaves end as it is. With
        // no mark found, the whole rest is the device. Example: "a2j:Piano [20] (capture): Port"
        // leaves "Piano [20] (capture): Port", where " [" is at 5, so the device is "Piano".
        for (const std::string_view mark : BridgedDeviceEnds)
            end = std::min(end, rest.find(mark));
        return rest.substr(0, end);
    }
    return std::nullopt;
}

// RtMidi names an ALSA port "Client:Port 20:0".
bool alsaPortIsDevice(std::string_view alsaName, std::string_view device) {
    // In "Piano:Piano MIDI 1 20:0" the colon is at 5 and the last space at 18. So the client
    // "Piano" and the port "Piano MIDI 1" are each compared with the device.
    const size_t colon = alsaName.find(':');
    const size_t address = alsaName.rfind(' ');
    // A name with no colon or space, or whose last space comes before the colon, matches no
    // device.
    if (colon == std::string_view::npos || address == std::string_view::npos || address < colon)
        return false;
    return alsaName.substr(0, colon) == device ||
           alsaName.substr(colon + 1, address - colon - 1) == device;
}

bool alsaShows(const std::vector<MidiSource>& seen, std::string_view device) {
    return std::any_of(seen.begin(), seen.end(), [&](const MidiSource& source) {
        return source.system == MidiSystem::Alsa && alsaPortIsDevice(source.name, device);
    });
}

}  // namespace

std::vector<MidiSource> sourcesToConnect(const std::vector<MidiSource>& seen) {
    std::vector<MidiSource> chosen;
    for (const MidiSource& source : seen) {
        if (isOwnOrThrough(source))
            continue;
        if (source.system == MidiSystem::Jack) {
            const std::optional<std::string_view> device = bridgedDevice(source.name);
            // A JACK source is dropped only when its bridged device also shows as an ALSA source
            // in this same list. Otherwise it is kept.
            if (device && alsaShows(seen, *device))
                continue;
        }
        chosen.push_back(source);
    }
    return chosen;
}
