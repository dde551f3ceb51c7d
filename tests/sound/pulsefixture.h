// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cstring>
#include <vector>

// A private PulseAudio server with a null sink (tests/desktop/pulse_null_sink),
// made the server of this process through PULSE_SERVER while it lives, and a
// recording of everything played to it.
class PulseNullSink {
public:
    static constexpr int SampleRate = 44100;

    // A refusing server lets in only the clients that have its cookie, and
    // this process is given none.
    explicit PulseNullSink(bool refusing = false) {
        QProcess start;
        start.start(QStringLiteral(KLANGVIK_PULSE_NULL_SINK),
                    {refusing ? QStringLiteral("refuse") : QStringLiteral("start"), m_dir.path()});
        start.waitForFinished(10000);
        m_address = QString::fromUtf8(start.readAllStandardOutput()).trimmed();
        m_started = start.exitCode() == 0 && !m_address.isEmpty();
        if (!m_started)
            m_error = QString::fromUtf8(start.readAllStandardError());
        qputenv("PULSE_SERVER", m_address.toUtf8());
        if (refusing)
            qputenv("PULSE_COOKIE", m_dir.filePath(QStringLiteral("no-cookie")).toUtf8());
    }
    ~PulseNullSink() {
        stopRecording();
        stop();
        qunsetenv("PULSE_SERVER");
        qunsetenv("PULSE_COOKIE");
    }
    PulseNullSink(const PulseNullSink&) = delete;
    PulseNullSink& operator=(const PulseNullSink&) = delete;

    bool started() const { return m_started; }
    QString error() const { return m_error; }

    void stop() {
        if (!m_started)
            return;
        QProcess::execute(QStringLiteral(KLANGVIK_PULSE_NULL_SINK),
                          {QStringLiteral("stop"), m_dir.path()});
        m_started = false;
    }

    // Records the sink's monitor, mono, from now on. Returns once the first
    // samples have come (parec takes most of a second to start).
    bool startRecording() {
        m_parec.start(
            QStringLiteral("parec"),
            {QStringLiteral("--server=") + m_address,
             QStringLiteral("--device=klangvik_sink.monitor"), QStringLiteral("--raw"),
             QStringLiteral("--format=float32le"), QStringLiteral("--rate=%1").arg(SampleRate),
             QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
        return m_parec.waitForStarted(5000) && m_parec.waitForReadyRead(5000);
    }
    void stopRecording() {
        if (m_parec.state() == QProcess::NotRunning)
            return;
        m_parec.terminate();
        m_parec.waitForFinished(5000);
    }

    // What was recorded since the last call.
    std::vector<float> take() {
        m_pending += m_parec.readAllStandardOutput();
        const qsizetype count = m_pending.size() / qsizetype(sizeof(float));
        std::vector<float> samples(count);
        std::memcpy(samples.data(), m_pending.constData(), count * sizeof(float));
        m_pending.remove(0, count * qsizetype(sizeof(float)));
        return samples;
    }

private:
    QTemporaryDir m_dir;
    QString m_address;
    QString m_error;
    bool m_started = false;
    QProcess m_parec;
    QByteArray m_pending;
};
