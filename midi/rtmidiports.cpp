// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The module klangvik_rtmidi: the MIDI connections through RtMidi.
#include <RtMidi.h>
#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "midiports.h"
#include "midisources.h"

namespace {

void ignoreMidiError(RtMidiError::Type, const std::string&, void*) {}
void ignoreJackMessage(const char*) {}
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// RtMidi writes why a system does not open to std::cerr before it throws, and
// the ALSA and JACK libraries print their own lines: the program stays quiet,
// since a computer without MIDI is the usual case.
class QuietOpening {
public:
    QuietOpening() : m_cerr(std::cerr.rdbuf(nullptr)) {
        snd_lib_error_set_handler(ignoreAlsaError);
    }
    ~QuietOpening() {
        snd_lib_error_set_handler(nullptr);
        std::cerr.clear();
        std::cerr.rdbuf(m_cerr);
    }
    QuietOpening(const QuietOpening&) = delete;
    QuietOpening& operator=(const QuietOpening&) = delete;

private:
    std::streambuf* m_cerr;
};

void receive(double, std::vector<unsigned char>* message, void* sink) {
    if (const std::optional<MidiNoteEvent> event = classifyMidiMessage(*message))
        (*static_cast<MidiPorts::NoteSink*>(sink))(*event);
}

std::unique_ptr<RtMidiIn> newInput(RtMidi::Api api, MidiPorts::NoteSink* sink) {
    auto input = std::make_unique<RtMidiIn>(api, MidiClientName);
    input->setCallback(receive, sink);
    return input;
}

std::vector<std::string> portNames(RtMidiIn& input) {
    std::vector<std::string> names;
    const unsigned int count = input.getPortCount();
    for (unsigned int port = 0; port < count; ++port)
        names.push_back(input.getPortName(port));
    return names;
}

// Port numbers shift as sources come and go: a source is looked up by name
// right before it is opened.
std::optional<unsigned int> portNumber(RtMidiIn& input, const std::string& name) {
    const std::vector<std::string> names = portNames(input);
    for (unsigned int port = 0; port < names.size(); ++port)
        if (names[port] == name)
            return port;
    return std::nullopt;
}

// One MIDI system: the client with the program's own port, which also lists
// the sources, and the connections to them. An ALSA client costs nothing
// while idle, so ALSA gets one input per source and a vanished source is
// dropped with its input. RtMidi's JACK input connects every port opened on
// it to its one JACK port, so JACK has a single client for all sources, and
// the server removes a vanished source's connection itself.
class MidiSystemPorts {
public:
    MidiSystemPorts(MidiSystem system, std::unique_ptr<RtMidiIn> own, MidiPorts::NoteSink* sink)
        : m_system(system), m_own(std::move(own)), m_sink(sink) {}

    MidiSystem system() const { return m_system; }
    std::vector<std::string> sources() { return portNames(*m_own); }

    void keepOnly(const std::set<std::string>& present) {
        std::erase_if(m_alsaInputs,
                      [&](const auto& input) { return !present.contains(input.first); });
        std::erase_if(m_jackSources,
                      [&](const std::string& name) { return !present.contains(name); });
    }

    void connect(const std::string& name) {
        if (isConnected(name))
            return;
        if (m_system == MidiSystem::Jack) {
            if (const std::optional<unsigned int> port = portNumber(*m_own, name)) {
                m_own->openPort(*port, MidiClientName);
                m_jackSources.insert(name);
            }
            return;
        }
        const QuietOpening quiet;
        try {
            std::unique_ptr<RtMidiIn> input = newInput(RtMidi::LINUX_ALSA, m_sink);
            input->setErrorCallback(ignoreMidiError);
            if (const std::optional<unsigned int> port = portNumber(*input, name)) {
                input->openPort(*port, MidiClientName);
                if (input->isPortOpen())
                    m_alsaInputs.emplace(name, std::move(input));
            }
        } catch (const RtMidiError&) {
            // The sequencer refused a new client: the next scan tries again.
        }
    }

    void addConnected(std::vector<std::string>& names) const {
        for (const auto& input : m_alsaInputs)
            names.push_back(input.first);
        names.insert(names.end(), m_jackSources.begin(), m_jackSources.end());
    }

private:
    bool isConnected(const std::string& name) const {
        return m_alsaInputs.contains(name) || m_jackSources.contains(name);
    }

    MidiSystem m_system;
    std::unique_ptr<RtMidiIn> m_own;
    MidiPorts::NoteSink* m_sink;
    std::map<std::string, std::unique_ptr<RtMidiIn>> m_alsaInputs;
    std::set<std::string> m_jackSources;
};

// The client with the program's own port "Klangvik", or null when the system
// does not open.
std::unique_ptr<RtMidiIn> openOwnPort(RtMidi::Api api, MidiPorts::NoteSink* sink) {
    const QuietOpening quiet;
    try {
        std::unique_ptr<RtMidiIn> own = newInput(api, sink);
        // Without an error callback RtMidi throws when the system is not there.
        own->openVirtualPort(MidiClientName);
        own->setErrorCallback(ignoreMidiError);
        return own;
    } catch (const RtMidiError&) {
        return nullptr;
    }
}

std::optional<MidiSystem> systemOf(RtMidi::Api api) {
    switch (api) {
        case RtMidi::LINUX_ALSA:
            return MidiSystem::Alsa;
        case RtMidi::UNIX_JACK:
            return MidiSystem::Jack;
        default:
            return std::nullopt;
    }
}

class RtMidiPorts : public MidiPorts {
public:
    explicit RtMidiPorts(NoteSink sink) : m_sink(std::move(sink)) {
        std::vector<RtMidi::Api> apis;
        RtMidi::getCompiledApi(apis);
        for (const RtMidi::Api api : apis) {
            const std::optional<MidiSystem> system = systemOf(api);
            if (!system)
                continue;
            if (std::unique_ptr<RtMidiIn> own = openOwnPort(api, &m_sink))
                m_systems.emplace_back(*system, std::move(own), &m_sink);
        }
    }

    bool opened() const { return !m_systems.empty(); }

    void rescan() override {
        std::vector<MidiSource> seen;
        for (MidiSystemPorts& system : m_systems) {
            const std::vector<std::string> names = system.sources();
            system.keepOnly({names.begin(), names.end()});
            for (const std::string& name : names)
                seen.push_back({system.system(), name});
        }
        for (const MidiSource& source : sourcesToConnect(seen))
            for (MidiSystemPorts& system : m_systems)
                if (system.system() == source.system)
                    system.connect(source.name);
    }

    std::vector<std::string> connectedSources() const override {
        std::vector<std::string> names;
        for (const MidiSystemPorts& system : m_systems)
            system.addConnected(names);
        return names;
    }

private:
    // Declared first: the inputs that call it close before it goes.
    NoteSink m_sink;
    std::vector<MidiSystemPorts> m_systems;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) MidiPorts* klangvikOpenMidiPorts(
    MidiPorts::NoteSink sink) {
    // libjack reports a missing server and the like through these, by default on stderr.
    jack_set_error_function(ignoreJackMessage);
    jack_set_info_function(ignoreJackMessage);
    auto ports = std::make_unique<RtMidiPorts>(std::move(sink));
    if (!ports->opened())
        return nullptr;
    ports->rescan();
    return ports.release();
}
