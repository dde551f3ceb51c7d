// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>

// A pitch code counts diatonic steps upward with a C at every multiple of 7
// (14 is middle C); a code plus one half is the black key above that step.
using PitchCode = double;

inline constexpr int FirstStaffStep = 0;  // E6, the top of the staff area
inline constexpr int LastStaffStep = 27;  // F2, below the bass staff
inline constexpr int StepsPerOctave = 7;

// Step 0 is the top of the staff; the natural note at step s has code 30 - s.
constexpr PitchCode codeOfStep(int step) {
    return 30 - step;
}
constexpr int stepOfCode(int wholeCode) {
    return 30 - wholeCode;
}

// "C" to "B" by the integer part of the code.
QString NoteLetter(PitchCode code);

// Whether a letter names the note of a code: its letter, or "H" for a B.
bool isNameOf(const QString& letter, PitchCode code);

// How a note is written on the staff: a code plus one half is the sharp of
// its step or the flat of the next step up.
enum class Sign : std::uint8_t { None, Sharp, Flat };

// The scientific name with ASCII signs, as written: "C4", "F#3", "Bb2". A
// black key written without a sign is named by its sharp.
QString pitchName(PitchCode code, Sign written = Sign::None);

// The name as it is read out, with the signs ♯ and ♭: "C4", "F♯3", "B♭2";
// a black key written without a sign by both its names, "C♯4/D♭4".
QString spokenPitchName(PitchCode code, Sign written = Sign::None);

// Which letters may carry a sign: sharps on C, D, F, G, A; flats on D, E, G, A, B.
bool letterTakesSharp(int wholeCode);
bool letterTakesFlat(int wholeCode);

bool isBlackKey(PitchCode code);

// MIDI note numbers in equal temperament: middle C, code 14, is note 60 and
// A4, code 19, is note 69. A black key is the natural below it plus one half.
int midiNoteOfPitch(PitchCode code);
PitchCode pitchOfMidiNote(int note);
