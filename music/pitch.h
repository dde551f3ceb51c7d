// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A pitch code counts diatonic steps upward with a C at every multiple of 7
// (14 is middle C); a code plus one half is the black key above that step.
using PitchCode = double;

inline constexpr int StepsPerOctave = 7;

// "C" to "B" by the integer part of the code.
QString NoteLetter(PitchCode code);

// The octave of the integer part of the code in scientific pitch notation,
// middle C being C4; and back, the whole code of a letter (0 for C to 6 for
// B) in an octave.
int octaveOf(PitchCode code);
int naturalOf(int letter, int octave);

// Whether a letter names the note of a code: its letter, or "H" for a B.
bool isNameOf(const QString& letter, PitchCode code);

// Which letters may carry a sign: sharps on C, D, F, G, A; flats on D, E, G, A, B.
bool letterTakesSharp(int wholeCode);
bool letterTakesFlat(int wholeCode);

bool isBlackKey(PitchCode code);

// MIDI note numbers in equal temperament: middle C, code 14, is note 60 and
// A4, code 19, is note 69. A black key is the natural below it plus one half.
int midiNoteOfPitch(PitchCode code);
PitchCode pitchOfMidiNote(int note);
