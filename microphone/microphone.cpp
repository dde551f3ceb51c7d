// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "microphone.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "microphonetexts.h"
#include "notelistener.h"

namespace {

QString reasonFor(CaptureTrouble trouble) {
    switch (trouble) {
        case CaptureTrouble::NoInput:
            return microphonetexts::NoInput();
        case CaptureTrouble::Refused:
            return microphonetexts::Refused();
        case CaptureTrouble::Lost:
            break;
    }
    return microphonetexts::InputLost();
}

// A recording may start late: a Bluetooth headset switches its profile, a
// sink's monitor waits out the block it began before anyone listened. Notes
// are still heard from two seconds after the microphone was turned on, the
// room's noise measured in what is left of them, though never in less than
// half a second.
double quietSecondsLeft(std::chrono::steady_clock::time_point turnedOn) {
    const std::chrono::duration<double> gone = std::chrono::steady_clock::now() - turnedOn;
    return std::max(NoteListener::QuietSeconds - gone.count(), 0.5);
}

}  // namespace

Microphone::Microphone(QObject* parent) : QObject(parent) {}

Microphone::~Microphone() {
    turnOff();
}

std::optional<QString> Microphone::turnOn() {
    if (isOn())
        return std::nullopt;
    auto opened = CaptureStream::openDefault();
    if (auto* trouble = std::get_if<CaptureTrouble>(&opened))
        return reasonFor(*trouble);
    m_stream = std::move(std::get<std::unique_ptr<CaptureStream>>(opened));
    m_stopping = false;
    m_thread =
        std::thread(&Microphone::listen, this, ++m_session, std::chrono::steady_clock::now());
    return std::nullopt;
}

void Microphone::turnOff() {
    if (!isOn())
        return;
    m_stopping = true;
    m_thread.join();
    m_stream.reset();
    ++m_session;
}

// On the listening thread: everything it tells goes to the microphone's own
// thread as a queued call, dropped there when the session is over.
void Microphone::listen(int session, std::chrono::steady_clock::time_point turnedOn) {
    std::optional<NoteListener> listener;
    // 5 ms at a time, as the recording hands them over.
    std::vector<float> samples(size_t(m_stream->sampleRate() / 200));
    const int readsPerLevel = 10;
    for (int reads = 1; !m_stopping; ++reads) {
        if (!m_stream->read(samples)) {
            const QString reason = reasonFor(m_stream->trouble());
            QMetaObject::invokeMethod(this, [this, session, reason] {
                if (session != m_session)
                    return;
                turnOff();
                emit failed(reason);
            });
            return;
        }
        if (!listener)
            listener.emplace(m_stream->sampleRate(), quietSecondsLeft(turnedOn));
        for (const HeardNote& heard : listener->listen(samples)) {
            QMetaObject::invokeMethod(this, [this, session, heard] {
                if (session != m_session)
                    return;
                if (heard.began)
                    emit noteBegan(heard.midiNote);
                else
                    emit noteEnded(heard.midiNote);
            });
        }
        if (reads % readsPerLevel == 0) {
            QMetaObject::invokeMethod(this, [this, session, level = listener->level()] {
                if (session == m_session)
                    emit levelChanged(level);
            });
        }
    }
}
