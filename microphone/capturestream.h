// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <span>
#include <variant>

// Why no recording could be had, or why it stopped.
enum class CaptureTrouble {
    NoInput,  // no sound server or device to record from
    Refused,  // the server or the device would not let the program record
    Lost,     // the recording stopped: the server went away, the device was unplugged
};

class CaptureStream;
// A recording opened, or why none could be.
using CaptureOpening = std::variant<std::unique_ptr<CaptureStream>, CaptureTrouble>;

// A recording from the default input of the sound system, mono, as floats.
// Opening it loads the client library of the sound system; nothing of it is
// loaded before.
class CaptureStream {
public:
    // The default input of the running sound server (PipeWire or PulseAudio);
    // with a JACK server alone, its first capture port; else ALSA's default
    // capture device.
    static CaptureOpening openDefault();

    virtual ~CaptureStream() = default;
    virtual double sampleRate() const = 0;
    // Waits for the next samples and fills `into` with them; false when the
    // recording has stopped.
    virtual bool read(std::span<float> into) = 0;
    // The trouble that stopped it, once read() has returned false.
    virtual CaptureTrouble trouble() const { return CaptureTrouble::Lost; }
};
