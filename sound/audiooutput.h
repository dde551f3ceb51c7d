// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// Where the notes go: a synthesizer and the audio output it plays through.
// The output is opened when sound is wanted and closed while all is quiet;
// notes are sent only while it is open.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Opens the output, loading what it needs the first time. When it cannot,
    // returns the reason for the "Ljud" box.
    virtual std::optional<QString> open() = 0;
    // Closes the output; what still sounds fades out first, without a click.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Open, but the sound server no longer takes any sound (it went away).
    virtual bool hasStopped() const = 0;
    // Something the user should know about the output just opened, for the
    // "Ljud" box, though it works: it plays into nothing, say.
    virtual std::optional<QString> notice() const = 0;

    virtual void noteOn(int channel, int note, int velocity) = 0;
    virtual void noteOff(int channel, int note) = 0;
    // Whether any note still sounds, dying away included.
    virtual bool isSounding() const = 0;
};
