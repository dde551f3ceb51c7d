// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// MidiInput against a real JACK server on its dummy driver: keyboards that are
// there at start, that come later, and that go and come back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

#include "jack_fixture.h"
#include "midiinput.h"

namespace {

// Each test gets its own JACK server and MidiInput; m_jack is declared before m_input, so the
// input is built after the server and destroyed before it.
class MidiInputJack : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_jack.waitUntilUp()) << "jackd did not come up"; }

    // An ASSERT in this void helper returns from the helper alone, so the calling test records the
    // failure but goes on.
    void start() {
        QSignalSpy ready(&m_input, &MidiInput::ready);
        m_input.start();
        ASSERT_TRUE(ready.wait(WaitMilliseconds));
    }

    // Plays one key and expects exactly its press and then its release.
    void expectKey(Keyboard& keyboard, int note) {
        // The spies are made before sending, so both signals of this key are caught; a count above
        // one would mean the key came in more than once.
        QSignalSpy pressed(&m_input, &MidiInput::notePressed);
        QSignalSpy released(&m_input, &MidiInput::noteReleased);
        keyboard.send("on " + QByteArray::number(note));
        keyboard.send("off " + QByteArray::number(note));
        // Only the release is awaited: the press was sent first, so by the time the release is in,
        // the press count is expected to be final.
        ASSERT_TRUE(released.wait(WaitMilliseconds)) << "no release of " << note;
        ASSERT_EQ(pressed.count(), 1) << "presses of " << note;
        EXPECT_EQ(pressed[0][0].toInt(), note);
        EXPECT_EQ(released.count(), 1);
        EXPECT_EQ(released[0][0].toInt(), note);
    }

    // Presses a key over and over until it answers; true when it answered in
    // time. Then lets it go and waits for that, so no note is left on the way.
    bool answersWithin(Keyboard& keyboard, int note, int milliseconds) {
        QSignalSpy pressed(&m_input, &MidiInput::notePressed);
        QSignalSpy released(&m_input, &MidiInput::noteReleased);
        const QDeadlineTimer deadline(milliseconds);
        // A port that appears after start() is picked up by MidiInput in its own time, and presses
        // sent before then are lost, so the press is sent again every 100 ms until one comes
        // through or the deadline passes.
        while (pressed.isEmpty() && !deadline.hasExpired()) {
            keyboard.send("on " + QByteArray::number(note));
            pressed.wait(100);
        }
        if (pressed.isEmpty())
            return false;
        // One off answers all the ons sent, and it is awaited so that the key is up before the
        // next check.
        keyboard.send("off " + QByteArray::number(note));
        return released.wait(WaitMilliseconds) && pressed[0][0].toInt() == note;
    }

    // Holds two keys down, takes their releases away, and expects each key let
    // go once by the rescans that follow.
    void expectHeldKeysLetGo(const std::function<void(std::unique_ptr<Keyboard>&)>& loseReleases) {
        // Held in a unique_ptr so that loseReleases can destroy the keyboard.
        auto keyboard = std::make_unique<Keyboard>("Keyboard");
        ASSERT_TRUE(keyboard->waitUntilReady());
        start();
        QSignalSpy pressed(&m_input, &MidiInput::notePressed);
        QSignalSpy released(&m_input, &MidiInput::noteReleased);
        keyboard->send("on 60\non 64");
        ASSERT_TRUE(QTest::qWaitFor([&] { return pressed.count() == 2; }, WaitMilliseconds));
        EXPECT_TRUE(released.isEmpty());

        loseReleases(keyboard);
        const QDeadlineTimer deadline(WaitMilliseconds);
        // TimerRescan_Timer is called directly, 50 ms apart, instead of waiting for MidiInput's
        // own timer, until both releases have arrived.
        while (released.count() < 2 && !deadline.hasExpired()) {
            m_input.TimerRescan_Timer();
            QTest::qWait(50);
        }
        // One more rescan and a 100 ms pause after both releases, so that a third, duplicate
        // release would make the count check fail.
        m_input.TimerRescan_Timer();
        QTest::qWait(100);
        ASSERT_EQ(released.count(), 2);
        // The released notes are expected in ascending order.
        EXPECT_EQ(released[0][0].toInt(), 60);
        EXPECT_EQ(released[1][0].toInt(), 64);
    }

    // Rescans every 50 ms until source is no longer in connectedSources(), and returns false if it
    // is still there at the deadline.
    bool waitUntilDropped(const QString& source) {
        const QDeadlineTimer deadline(WaitMilliseconds);
        while (!deadline.hasExpired()) {
            m_input.TimerRescan_Timer();
            if (!m_input.connectedSources().contains(source))
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    JackServer m_jack;
    MidiInput m_input;
};

TEST_F(MidiInputJack, KeyboardsBeforeAndAfterStartAnswer) {
    Keyboard early("Early keyboard");
    ASSERT_TRUE(early.waitUntilReady());

    start();
    // The exact list is checked: the early keyboard appears once, and MidiInput's own port is not
    // in it.
    EXPECT_EQ(m_input.connectedSources(), QStringList{"Early keyboard:out"});
    EXPECT_TRUE(m_jack.ports().contains("Klangvik:Klangvik")) << m_jack.ports().toStdString();
    expectKey(early, 60);
    expectKey(early, 61);

    Keyboard late("Late keyboard");
    ASSERT_TRUE(late.waitUntilReady());
    // The late port must be picked up within LateSourceMilliseconds, and the early keyboard is
    // played again at the end to show that it stays connected.
    EXPECT_TRUE(answersWithin(late, 64, LateSourceMilliseconds));
    expectKey(late, 65);
    expectKey(early, 62);
}

TEST_F(MidiInputJack, UnpluggedKeyboardIsDroppedAndWorksWhenPluggedAgain) {
    auto keyboard = std::make_unique<Keyboard>("Keyboard");
    ASSERT_TRUE(keyboard->waitUntilReady());
    start();
    expectKey(*keyboard, 60);

    // Destroying the Keyboard removes its port, and the rescans must notice this before the same
    // name is offered again.
    keyboard.reset();
    ASSERT_TRUE(waitUntilDropped("Keyboard:out"));

    keyboard = std::make_unique<Keyboard>("Keyboard");
    ASSERT_TRUE(keyboard->waitUntilReady());
    EXPECT_TRUE(answersWithin(*keyboard, 67, LateSourceMilliseconds));
    expectKey(*keyboard, 69);
}

TEST_F(MidiInputJack, KeyboardAnswersWhenTheServerIsStartedAgain) {
    auto keyboard = std::make_unique<Keyboard>("Keyboard");
    ASSERT_TRUE(keyboard->waitUntilReady());
    start();
    expectKey(*keyboard, 60);

    keyboard.reset();
    // After a full server restart, MidiInput must reach the new server and connect the new
    // keyboard without being started again.
    m_jack.stop();
    m_jack.start();
    ASSERT_TRUE(m_jack.waitUntilUp());
    keyboard = std::make_unique<Keyboard>("Keyboard");
    ASSERT_TRUE(keyboard->waitUntilReady());
    EXPECT_TRUE(answersWithin(*keyboard, 67, LateSourceMilliseconds));
    expectKey(*keyboard, 69);
}

TEST_F(MidiInputJack, KeysHeldWhenTheKeyboardIsUnpluggedAreLetGo) {
    expectHeldKeysLetGo([](std::unique_ptr<Keyboard>& keyboard) { keyboard.reset(); });
}

TEST_F(MidiInputJack, KeysHeldWhenTheServerStopsAreLetGo) {
    // The keyboard is left alive here, and only the server goes away.
    expectHeldKeysLetGo([this](std::unique_ptr<Keyboard>&) { m_jack.stop(); });
}

// No JACK server under this name, and no ALSA sequencer on test machines.
TEST(MidiInputWithoutServer, StartsWithoutAWord) {
    // The JACK client library takes its server name from JACK_DEFAULT_SERVER, and the variable
    // stays set for the rest of this process.
    qputenv("JACK_DEFAULT_SERVER", "klangvik-midi-test-no-server");
    MidiInput input;
    QSignalSpy ready(&input, &MidiInput::ready);
    // Nothing that start() or a rescan prints to stderr may appear when no MIDI system can be
    // reached.
    testing::internal::CaptureStderr();
    input.start();
    ASSERT_TRUE(ready.wait(WaitMilliseconds));
    input.TimerRescan_Timer();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
