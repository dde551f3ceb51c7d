// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>

#include "pitch.h"

// Notes as they are written on the staff: the step a note stands on and the
// sign before it. A sharp raises its step by half a step and a flat lowers
// it, so that the sharp of one step and the flat of the next step up sound
// alike although they are written apart.

enum class Sign : std::uint8_t { None, Sharp, Flat };

// Staff steps count down from 0, E6 at the top of the staff area, to 27, F2
// below the bass staff; the natural note at step s has code 30 - s. Steps
// beyond them write the notes above and below the staff.
inline constexpr int FirstStaffStep = 0;
inline constexpr int LastStaffStep = 27;

constexpr PitchCode codeOfStep(int step) {
    return 30 - step;
}
constexpr int stepOfCode(int wholeCode) {
    return 30 - wholeCode;
}

struct WrittenNote {
    int step = 0;
    Sign sign = Sign::None;
    bool operator==(const WrittenNote&) const = default;
};

// The pitch the note sounds: its step's code, half a step higher with a sharp
// and half a step lower with a flat. A sharp on E or B and a flat on C or F,
// which only a key writes, sound the white key beside: E♯ sounds F.
PitchCode codeOf(WrittenNote note);

// The note spelled as the pitch it sounds: E♯ as F and C♭ as B, any other
// note as it is written.
WrittenNote soundingNote(WrittenNote note);

// Whether the letter of the note's step takes its sign (letterTakesSharp,
// letterTakesFlat); every letter may go without one.
bool takesSign(WrittenNote note);

// The note with the sign that sounds the code, or nothing where no step lies
// the sign's half step from the code or the step's letter does not take it.
std::optional<WrittenNote> writtenNoteOf(PitchCode code, Sign sign);

// How a pitch is written where only its code and perhaps a sign are known: a
// white key as its natural whatever the sign, a black key as the flat of the
// step above where the sign is a flat and as the sharp of its step otherwise.
WrittenNote spelledNote(PitchCode code, Sign sign = Sign::None);

bool isOnStaff(WrittenNote note);

// The notes of the staff numbered in rising pitch order from 0: on each step
// from the lowest a flat, then the natural, then a sharp. The numbers of a
// sign that the letter does not take are left unused.
inline constexpr int PlaceCount = (LastStaffStep + 1) * 3;
int placeNumber(WrittenNote note);
WrittenNote noteOfPlace(int number);

// The scientific name with ASCII signs, B never H: "C4", "F#3", "Gb4".
QString pitchName(WrittenNote note);

// The name as it is read out, with the signs ♯ and ♭: "C4", "F♯3", "G♭4".
QString spokenPitchName(WrittenNote note);

// A key's pitch read out: a black key by both its names, "C♯4/D♭4".
QString spokenPitchName(PitchCode code);

// Reads what pitchName writes, for octaves -1 to 9 (the MIDI keys); a sign on
// a letter that does not take it ("E#4", "Cb4") is no name.
std::optional<WrittenNote> parsePitchName(QByteArrayView name);
