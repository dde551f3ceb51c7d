// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sound through a JACK server alone (jackd on its dummy driver, no PulseAudio):
// the synthesizer's outputs are connected to the playback ports, and where the
// server has none, turning sound on says so. The connections are read through
// libjack, as a patchbay reads them.
#include <gtest/gtest.h>

#include <jack/jack.h>

#include <QSignalSpy>

#include "jack_fixture.h"
#include "sound.h"
#include "soundtexts.h"

namespace {

// Every output port of a client other than the server's own, with the ports it is connected to.
std::map<std::string, std::vector<std::string>> clientOutputConnections() {
    std::map<std::string, std::vector<std::string>> connections;
    jack_client_t* client = jack_client_open("klangvik-test-patchbay", JackNoStartServer, nullptr);
    if (!client) {
        ADD_FAILURE() << "no JACK server to ask";
        return connections;
    }
    const char** outputs =
        jack_get_ports(client, nullptr, JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput);
    for (int i = 0; outputs && outputs[i]; ++i) {
        const std::string name = outputs[i];
        if (name.starts_with("system:"))
            continue;
        std::vector<std::string>& to = connections[name];
        const char** connected =
            jack_port_get_all_connections(client, jack_port_by_name(client, outputs[i]));
        for (int j = 0; connected && connected[j]; ++j)
            to.push_back(connected[j]);
        jack_free(connected);
    }
    jack_free(outputs);
    jack_client_close(client);
    return connections;
}

class JackSound : public JackAlone {};

TEST_F(JackSound, SynthesizerPlaysIntoThePlaybackPorts) {
    JackServer jack;
    ASSERT_TRUE(jack.waitUntilUp()) << "jackd did not come up";
    Sound sound;
    QSignalSpy notice(&sound, &Sound::notice);
    ASSERT_EQ(sound.turnOn(), std::nullopt);
    EXPECT_EQ(notice.size(), 0);

    const auto connections = clientOutputConnections();
    ASSERT_EQ(connections.size(), 2u) << jack.ports().toStdString();
    std::vector<std::string> playback;
    for (const auto& [port, to] : connections) {
        SCOPED_TRACE(port);
        EXPECT_EQ(to.size(), 1u);
        playback.insert(playback.end(), to.begin(), to.end());
    }
    std::sort(playback.begin(), playback.end());
    EXPECT_EQ(playback, (std::vector<std::string>{"system:playback_1", "system:playback_2"}));

    sound.turnOff();
    EXPECT_TRUE(clientOutputConnections().empty()) << "the output stayed open";
}

TEST_F(JackSound, WithoutPlaybackPortsTurningOnSaysSo) {
    JackServer jack({"--playback", "0"});
    ASSERT_TRUE(jack.waitUntilUp()) << "jackd did not come up";
    Sound sound;
    QSignalSpy notice(&sound, &Sound::notice);
    ASSERT_EQ(sound.turnOn(), std::nullopt);
    EXPECT_TRUE(sound.isOn());
    ASSERT_EQ(notice.size(), 1);
    EXPECT_EQ(notice.at(0).at(0).toString(), soundtexts::jackWithoutPlayback());
    sound.turnOff();
}

}  // namespace
