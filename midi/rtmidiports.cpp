// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The module klangvik_rtmidi: the MIDI connections through RtMidi.
#include <RtMidi.h>
#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <algorithm>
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

// Where keys come in: an RtMidi input, whose keys reach the sink with the
// inlet's name.
class Inlet {
public:
    Inlet(RtMidi::Api api, std::string name, MidiPorts::NoteSink* sink)
        : m_name(std::move(name)),
          m_sink(sink),
          m_input(std::make_unique<RtMidiIn>(api, MidiClientName)) {
        m_input->setCallback(receive, this);
    }
    Inlet(const Inlet&) = delete;
    Inlet& operator=(const Inlet&) = delete;

    const std::string& name() const { return m_name; }
    RtMidiIn& input() { return *m_input; }

private:
    static void receive(double, std::vector<unsigned char>* message, void* inlet) {
        const auto* self = static_cast<const Inlet*>(inlet);
        if (const std::optional<MidiNoteEvent> event = classifyMidiMessage(*message))
            (*self->m_sink)(*event, self->m_name);
    }

    std::string m_name;
    MidiPorts::NoteSink* m_sink;
    // Last: the input and its thread end before what they call goes.
    std::unique_ptr<RtMidiIn> m_input;
};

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
//
// Which source a key came from is known only where it has an input of its
// own. Keys that came in by the program's own port are taken to have lost
// their source when any source of the system vanishes.
class MidiSystemPorts {
public:
    MidiSystemPorts(MidiSystem system, std::unique_ptr<Inlet> own, MidiPorts::NoteSink* sink)
        : m_system(system), m_own(std::move(own)), m_sink(sink) {}

    MidiSystem system() const { return m_system; }
    std::vector<std::string> sources() { return portNames(m_own->input()); }

    // Forgets the sources that vanished; returns the inlets that lost one.
    std::vector<std::string> keepOnly(const std::set<std::string>& present) {
        std::vector<std::string> lost;
        std::erase_if(m_alsaInputs, [&](const auto& input) {
            const bool gone = !present.contains(input.first);
            if (gone)
                lost.push_back(input.first);
            return gone;
        });
        std::erase_if(m_jackSources,
                      [&](const std::string& name) { return !present.contains(name); });
        if (!std::includes(present.begin(), present.end(), m_seen.begin(), m_seen.end()))
            lost.push_back(m_own->name());
        m_seen = present;
        return lost;
    }

    void connect(const std::string& name) {
        if (isConnected(name))
            return;
        if (m_system == MidiSystem::Jack) {
            if (const std::optional<unsigned int> port = portNumber(m_own->input(), name)) {
                m_own->input().openPort(*port, MidiClientName);
                m_jackSources.insert(name);
            }
            return;
        }
        const QuietOpening quiet;
        try {
            auto inlet = std::make_unique<Inlet>(RtMidi::LINUX_ALSA, name, m_sink);
            RtMidiIn& input = inlet->input();
            input.setErrorCallback(ignoreMidiError);
            if (const std::optional<unsigned int> port = portNumber(input, name)) {
                input.openPort(*port, MidiClientName);
                if (input.isPortOpen())
                    m_alsaInputs.emplace(name, std::move(inlet));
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
    std::unique_ptr<Inlet> m_own;
    MidiPorts::NoteSink* m_sink;
    std::map<std::string, std::unique_ptr<Inlet>> m_alsaInputs;
    std::set<std::string> m_jackSources;
    std::set<std::string> m_seen;
};

// The client with the program's own port "Klangvik", or null when the system
// does not open. Its keys come in by the inlet named after the system.
std::unique_ptr<Inlet> openOwnPort(RtMidi::Api api, MidiPorts::NoteSink* sink) {
    const QuietOpening quiet;
    try {
        auto own = std::make_unique<Inlet>(api, RtMidi::getApiName(api), sink);
        // Without an error callback RtMidi throws when the system is not there.
        own->input().openVirtualPort(MidiClientName);
        own->input().setErrorCallback(ignoreMidiError);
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
            if (std::unique_ptr<Inlet> own = openOwnPort(api, &m_sink))
                m_systems.emplace_back(*system, std::move(own), &m_sink);
        }
    }

    bool opened() const { return !m_systems.empty(); }

    std::vector<std::string> rescan() override {
        std::vector<MidiSource> seen;
        std::vector<std::string> lost;
        for (MidiSystemPorts& system : m_systems) {
            const std::vector<std::string> names = system.sources();
            const std::vector<std::string> lostHere = system.keepOnly({names.begin(), names.end()});
            lost.insert(lost.end(), lostHere.begin(), lostHere.end());
            for (const std::string& name : names)
                seen.push_back({system.system(), name});
        }
        for (const MidiSource& source : sourcesToConnect(seen))
            for (MidiSystemPorts& system : m_systems)
                if (system.system() == source.system)
                    system.connect(source.name);
        return lost;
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
