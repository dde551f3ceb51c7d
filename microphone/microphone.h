// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "capturestream.h"

// The notes played into the microphone. Off until turnOn(); nothing of the
// sound system's client library is loaded before that. While on, a thread of
// its own records and listens, and what it hears is told on the thread the
// microphone lives on.
class Microphone : public QObject {
    Q_OBJECT
public:
    explicit Microphone(QObject* parent = nullptr);
    ~Microphone() override;

    // Opens the default input and starts listening. When there is none to
    // be had, returns the reason for a box titled "Mikrofon"
    // (microphonetexts::BoxTitle()) and stays off.
    std::optional<QString> turnOn();
    // Closes the recording at once.
    void turnOff();
    bool isOn() const { return m_stream != nullptr; }

signals:
    // A note played began, or ended (its sound gone, or the next note struck).
    void noteBegan(int midiNote);
    void noteEnded(int midiNote);
    // How loud the input is, from 0 to 1, some twenty times a second.
    void levelChanged(double level);
    // The recording stopped by itself; the microphone is off.
    void failed(const QString& reason);

private:
    void listen(int session, std::chrono::steady_clock::time_point turnedOn);

    std::unique_ptr<CaptureStream> m_stream;
    std::thread m_thread;
    std::atomic<bool> m_stopping = false;
    // What the listening thread tells is dropped once its session is over.
    int m_session = 0;
};
