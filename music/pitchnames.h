// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

#include "pitch.h"

// Names of pitches in scientific pitch notation beside pitchName (pitch.h):
// the letter, a sign, then the octave, middle C being C4.

struct WrittenPitch {
    PitchCode code = 0;
    Sign sign = Sign::None;
    bool operator==(const WrittenPitch&) const = default;
};

// Reads what pitchName (pitch.h) writes, for octaves -1 to 9 (the MIDI keys); a sign on a
// letter that does not take it ("E#4", "Cb4") is no name.
std::optional<WrittenPitch> parsePitchName(QByteArrayView name);

// The staff step a note is written on: a sharp stands on the step below its
// code, a flat on the step above.
int writtenStep(PitchCode code, Sign sign);
