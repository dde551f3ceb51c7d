// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "writtennote.h"

#include <array>
#include <cmath>
#include <string_view>

namespace {

constexpr std::string_view Letters = "CDEFGAB";

// On each step the places rise from the flat to the sharp.
constexpr std::array<Sign, 3> SignsByRank = {Sign::Flat, Sign::None, Sign::Sharp};

PitchCode halfStepOf(Sign sign) {
    switch (sign) {
        case Sign::Sharp:
            return 0.5;
        case Sign::Flat:
            return -0.5;
        case Sign::None:
            break;
    }
    return 0;
}

// The note with the sign on the step the sign's half step from the code.
WrittenNote withSign(PitchCode code, Sign sign) {
    // Undoing the half step finds the step. Code 15.5 with a flat gives floor(16) = 16, so step 14
    // (E). With a sharp it gives floor(15) = 15, so step 15 (D).
    return {stepOfCode(int(std::floor(code - halfStepOf(sign)))), sign};
}

int rankOf(Sign sign) {
    // The ranks follow the order of SignsByRank, so noteOfPlace takes back exactly what
    // placeNumber gives.
    return sign == Sign::Flat ? 0 : sign == Sign::None ? 1 : 2;
}

// The letter, the sign as given, then the octave.
QString nameOf(WrittenNote note, QChar sharp, QChar flat) {
    const PitchCode natural = codeOfStep(note.step);
    QString name = NoteLetter(natural);
    if (note.sign != Sign::None)
        name += note.sign == Sign::Sharp ? sharp : flat;
    return name + QString::number(octaveOf(natural));
}

}  // namespace

PitchCode codeOf(WrittenNote note) {
    if (!takesSign(note))
        return codeOfStep(note.step) + 2 * halfStepOf(note.sign);
    return codeOfStep(note.step) + halfStepOf(note.sign);
}

WrittenNote soundingNote(WrittenNote note) {
    return takesSign(note) ? note : spelledNote(codeOf(note));
}

bool takesSign(WrittenNote note) {
    const int natural = int(codeOfStep(note.step));
    switch (note.sign) {
        case Sign::None:
            return true;
        case Sign::Sharp:
            return letterTakesSharp(natural);
        case Sign::Flat:
            return letterTakesFlat(natural);
    }
    // This is reached only by a Sign value outside the three named ones.
    return false;
}

std::optional<WrittenNote> writtenNoteOf(PitchCode code, Sign sign) {
    const WrittenNote note = withSign(code, sign);
    // The code must come back unchanged. Code 16 with a sharp lands on step 15, whose sharp sounds
    // 15.5, so nothing is returned. Code 17 with a sharp gives E♯, which matches the code but
    // fails takesSign.
    if (codeOf(note) != code || !takesSign(note))
        return std::nullopt;
    return note;
}

WrittenNote spelledNote(PitchCode code, Sign sign) {
    // A sign on a white key is dropped. Any sign but Flat, None included, spells a black key as a
    // sharp.
    if (!isBlackKey(code))
        return withSign(code, Sign::None);
    return withSign(code, sign == Sign::Flat ? Sign::Flat : Sign::Sharp);
}

bool isOnStaff(WrittenNote note) {
    return note.step >= FirstStaffStep && note.step <= LastStaffStep;
}

int placeNumber(WrittenNote note) {
    // Higher steps have lower pitch. Step 27 gives flat 0, natural 1 and sharp 2, then step 26
    // starts at 3.
    return (LastStaffStep - note.step) * 3 + rankOf(note.sign);
}

WrittenNote noteOfPlace(int number) {
    // This expects 0 to PlaceCount - 1. For example, 5 gives step 27 - 1 = 26 with rank 2, a
    // sharp.
    return {LastStaffStep - number / 3, SignsByRank[number % 3]};
}

QString pitchName(WrittenNote note) {
    return nameOf(note, u'#', u'b');
}

QString spokenPitchName(WrittenNote note) {
    // 0x266F and 0x266D are the Unicode characters ♯ and ♭.
    return nameOf(note, QChar(0x266F), QChar(0x266D));
}

QString spokenPitchName(PitchCode code) {
    if (!isBlackKey(code))
        return spokenPitchName(spelledNote(code));
    // Code 14.5 becomes C♯ on step 16 and D♭ on step 15, which reads "C♯4/D♭4".
    return spokenPitchName(spelledNote(code, Sign::Sharp)) + u'/' +
           spokenPitchName(spelledNote(code, Sign::Flat));
}

std::optional<WrittenNote> parsePitchName(QByteArrayView name) {
    if (name.size() < 2)
        return {};
    const auto letter = Letters.find(name[0]);
    if (letter == std::string_view::npos)
        return {};
    QByteArrayView rest = name.sliced(1);
    Sign sign = Sign::None;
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
    // The step is 30 minus the natural's code: "C4" has code 14 and so stands on step 16.
    const WrittenNote note{stepOfCode(naturalOf(int(letter), octave)), sign};
    if (!takesSign(note))
        return {};
    // Unlike the parser that gives a WrittenPitch, this keeps the step the name is written on, so
    // "C#4" and "Db4" give different notes.
    return note;
}
