// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The microphone with a JACK server alone (jackd on its dummy driver, no
// PulseAudio answering): the program's input port "Klangvik" is connected to
// the first capture port, a note a client of the test plays into it answers,
// and the port is gone once the microphone is off. With a PulseAudio server
// answering as well, the microphone records through that one.
#include <gtest/gtest.h>

#include <jack/jack.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <span>
#include <string>
#include <vector>

#include "heardsignal.h"
#include "jack_fixture.h"
#include "microphone.h"
#include "pulsefixture.h"

namespace {

constexpr const char* ProgramPort = "Klangvik:Klangvik";

// A client of the test with one output port, connected to the program's
// input, that plays a recording into it once told to and is silent otherwise.
class Player {
public:
    explicit Player(std::vector<float> recording) : m_recording(std::move(recording)) {
        m_client = jack_client_open("klangvik-test-player", JackNoStartServer, nullptr);
        if (!m_client)
            return;
        m_port = jack_port_register(m_client, "out", JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
        jack_set_process_callback(m_client, &Player::process, this);
        jack_activate(m_client);
    }
    ~Player() {
        if (m_client)
            jack_client_close(m_client);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    bool connect() {
        return m_client && jack_connect(m_client, jack_port_name(m_port), ProgramPort) == 0;
    }
    void play() { m_playing = true; }

    // The ports the program's input port is connected to.
    std::vector<std::string> programConnections() const {
        std::vector<std::string> found;
        jack_port_t* port = jack_port_by_name(m_client, ProgramPort);
        const char** connected = port ? jack_port_get_all_connections(m_client, port) : nullptr;
        for (int i = 0; connected && connected[i]; ++i)
            found.emplace_back(connected[i]);
        jack_free(connected);
        return found;
    }
    bool programPortExists() const { return jack_port_by_name(m_client, ProgramPort) != nullptr; }

private:
    static int process(jack_nframes_t frames, void* self) {
        auto* player = static_cast<Player*>(self);
        std::span out(static_cast<float*>(jack_port_get_buffer(player->m_port, frames)), frames);
        for (float& sample : out)
            sample = player->m_playing && player->m_next < player->m_recording.size()
                         ? player->m_recording[player->m_next++]
                         : 0.0f;
        return 0;
    }

    std::vector<float> m_recording;
    jack_client_t* m_client = nullptr;
    jack_port_t* m_port = nullptr;
    std::atomic<bool> m_playing = false;
    size_t m_next = 0;
};

class JackMicrophone : public JackAlone {};

TEST_F(JackMicrophone, ANoteFedToTheInputPortAnswers) {
    const std::unique_ptr<SynthEngine> engine = hearingEngine();
    if (!engine)
        GTEST_SKIP() << "FluidSynth or the SoundFont is missing";
    JackServer jack({QStringLiteral("--rate"), QString::number(engine->sampleRate())});
    ASSERT_TRUE(jack.waitUntilUp()) << "jackd did not come up";
    Microphone microphone;
    QSignalSpy began(&microphone, &Microphone::noteBegan);
    ASSERT_EQ(microphone.turnOn(), std::nullopt);

    constexpr int A3 = 57;
    Player player(renderNote(*engine, PianoChannel, A3, 0.6));
    ASSERT_TRUE(player.connect()) << jack.ports().toStdString();
    const std::vector<std::string> connections = player.programConnections();
    EXPECT_EQ(connections.size(), 2u);
    EXPECT_NE(std::find(connections.begin(), connections.end(), "system:capture_1"),
              connections.end());
    // The room's noise is measured for the first two seconds.
    QTest::qWait(2300);
    EXPECT_EQ(began.size(), 0);
    player.play();
    ASSERT_TRUE(began.wait(3000)) << "the note was not heard";
    EXPECT_EQ(began.takeFirst().at(0).toInt(), A3);

    microphone.turnOff();
    EXPECT_FALSE(player.programPortExists()) << "the input port stayed";
}

TEST(MicrophoneServers, WithBothASoundServerAndJackTheSoundServerRecords) {
    JackServer jack;
    ASSERT_TRUE(jack.waitUntilUp()) << "jackd did not come up";
    PulseNullSink pulse;
    ASSERT_TRUE(pulse.started()) << pulse.error().toStdString();
    Microphone microphone;
    ASSERT_EQ(microphone.turnOn(), std::nullopt);
    EXPECT_FALSE(jack.ports().contains(QLatin1String(ProgramPort)));
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"),
                                          QStringLiteral("source-outputs")});
    pactl.waitForFinished(5000);
    EXPECT_EQ(pactl.readAllStandardOutput().count('\n'), 1);
}

}  // namespace
