// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pitchnames.h"

#include <cmath>
#include <string_view>

namespace {

constexpr std::string_view Letters = "CDEFGAB";
constexpr int OctaveOfCodeZero = 2;  // code 0 is C2

// The whole code of the step the note is written on.
int writtenWholeCode(PitchCode code, Sign sign) {
    // A black key's code lies between two steps. For 15.5, the sharp stands on 15 and the flat on
    // 16.
    const int below = int(std::floor(code));
    return isBlackKey(code) && sign == Sign::Flat ? below + 1 : below;
}

}  // namespace

std::optional<WrittenPitch> parsePitchName(QByteArrayView name) {
    if (name.size() < 2)
        return {};
    const auto letter = Letters.find(name[0]);
    if (letter == std::string_view::npos)
        return {};
    QByteArrayView rest = name.sliced(1);
    Sign sign = Sign::None;
    // Only a lowercase b is a flat, and an uppercase B is the letter, so "Bb4" reads as B, flat,
    // octave 4.
    if (rest.startsWith('#') || rest.startsWith('b')) {
        sign = rest[0] == '#' ? Sign::Sharp : Sign::Flat;
        rest = rest.sliced(1);
    }
    int octave = 0;
    if (rest == "-1")
        octave = -1;
    else if (rest.size() == 1 && rest[0] >= '0' && rest[0] <= '9')
        octave = rest[0] - '0';
    else
        return {};
    // With code 0 at C2, "C4" gives 7 * (4 - 2) + 0 = 14, which is middle C. "A-1" gives 7 * (-3)
    // + 5 = -16.
    const int whole = StepsPerOctave * (octave - OctaveOfCodeZero) + int(letter);
    switch (sign) {
        case Sign::None:
            return WrittenPitch{PitchCode(whole), sign};
        case Sign::Sharp:
            // The sign is checked against the letter of the natural, so "E#4" and "Cb4" give
            // nothing rather than F4 or B3.
            if (!letterTakesSharp(whole))
                return {};
            return WrittenPitch{whole + 0.5, sign};
        case Sign::Flat:
            if (!letterTakesFlat(whole))
                return {};
            // A flat lies half a step below its letter: "Db4" is 15 - 0.5 = 14.5, the same code as
            // "C#4" but with a different sign.
            return WrittenPitch{whole - 0.5, sign};
    }
    return {};
}

int writtenStep(PitchCode code, Sign sign) {
    return stepOfCode(writtenWholeCode(code, sign));
}
