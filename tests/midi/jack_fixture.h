// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A JACK server of a test's own and keyboards that play into it.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <csignal>

inline constexpr int WaitMilliseconds = 10000;
// A source that appears while the program runs answers within this time.
inline constexpr int LateSourceMilliseconds = 3000;

inline QString binary(const QString& name) {
    return QCoreApplication::applicationDirPath() + '/' + name;
}

// A JACK server of this test's own, so that tests running side by side do not
// meet; libjack in this process and in every child finds it by the variable.
class JackServer {
public:
    // The dummy driver's options, its playback channels ("-P", "0") say.
    explicit JackServer(const QStringList& driverOptions = {})
        : m_name("klangvik-midi-test-" + QString::number(QCoreApplication::applicationPid())),
          m_arguments(QStringList{"--no-realtime", "-d", "dummy"} + driverOptions) {
        qputenv("JACK_DEFAULT_SERVER", m_name.toUtf8());
        qputenv("JACK_NO_AUDIO_RESERVATION", "1");
        m_jackd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // jackd leaves its entry in the shared server table (eight places)
        // unless it ends by itself: a write to a client that has gone must not
        // kill it, and it ends with this test even if the test is killed.
        m_jackd.setChildProcessModifier([] {
            std::signal(SIGPIPE, SIG_IGN);
            prctl(PR_SET_PDEATHSIG, SIGTERM);
        });
        start();
    }
    ~JackServer() {
        stop();
        // A client of a server that was stopped under it leaves its semaphore.
        const QDir shm("/dev/shm");
        for (const QString& left : shm.entryList({"jack*_" + m_name + "_*"}, QDir::Files))
            QFile::remove(shm.filePath(left));
    }
    JackServer(const JackServer&) = delete;
    JackServer& operator=(const JackServer&) = delete;

    void start() { m_jackd.start("jackd", m_arguments); }

    // jackd waits some seconds for a client that went away before it ends.
    void stop() {
        m_jackd.terminate();
        if (!m_jackd.waitForFinished(WaitMilliseconds))
            m_jackd.kill();
        m_jackd.waitForFinished(WaitMilliseconds);
    }

    bool waitUntilUp() {
        if (!m_jackd.waitForStarted(WaitMilliseconds))
            return false;
        QProcess wait;
        wait.start("jack_wait", {"--wait", "--timeout", QString::number(WaitMilliseconds / 1000)});
        return wait.waitForFinished(WaitMilliseconds + 1000) && wait.exitCode() == 0 &&
               m_jackd.state() == QProcess::Running;
    }

    QString ports() {
        QProcess lsp;
        lsp.start("jack_lsp");
        lsp.waitForFinished(WaitMilliseconds);
        return QString::fromUtf8(lsp.readAllStandardOutput());
    }

private:
    QString m_name;
    QStringList m_arguments;
    QProcess m_jackd;
};

// A keyboard: the test client program with an output port "<name>:out".
class Keyboard {
public:
    explicit Keyboard(const QString& name) {
        m_client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_client.start(binary("midi_test_client"), {name, "jack"});
    }
    ~Keyboard() { unplug(); }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    bool waitUntilReady() {
        while (!m_client.canReadLine())
            if (!m_client.waitForReadyRead(WaitMilliseconds))
                return false;
        return m_client.readLine().trimmed() == "ready";
    }

    void send(const QByteArray& line) {
        m_client.write(line + '\n');
        m_client.waitForBytesWritten(WaitMilliseconds);
    }

    void unplug() {
        if (m_client.state() == QProcess::NotRunning)
            return;
        m_client.closeWriteChannel();
        if (!m_client.waitForFinished(WaitMilliseconds))
            m_client.kill();
        m_client.waitForFinished(WaitMilliseconds);
    }

private:
    QProcess m_client;
};

// No PulseAudio to be found, so that JACK is the sound system there is.
class JackAlone : public testing::Test {
protected:
    void SetUp() override {
        m_pulseServer = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:/nonexistent/klangvik-test");
    }
    void TearDown() override {
        if (m_pulseServer.isEmpty())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", m_pulseServer);
    }

private:
    QByteArray m_pulseServer;
};
