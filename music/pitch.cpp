// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pitch.h"

#include <array>
#include <cmath>

namespace {
int letterIndex(int wholeCode) {
    return ((wholeCode % StepsPerOctave) + StepsPerOctave) % StepsPerOctave;
}

// Semitones above C of each letter, C to B.
constexpr std::array<int, StepsPerOctave> LetterSemitones = {0, 2, 4, 5, 7, 9, 11};
// Code 0 is C2; MIDI note 0 is C-1.
constexpr int OctaveOfCodeZero = 2;
constexpr int OctaveOfMidiZero = -1;
constexpr int SemitonesPerOctave = 12;

int floorDiv(int a, int b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

QString NoteLetter(PitchCode code) {
    static const std::array<QString, 7> letters = {"C", "D", "E", "F", "G", "A", "B"};
    return letters[letterIndex(int(std::floor(code)))];
}

bool isNameOf(const QString& letter, PitchCode code) {
    const QString own = NoteLetter(code);
    return letter == own || (letter == u"H" && own == u"B");
}

int octaveOf(PitchCode code) {
    return floorDiv(int(std::floor(code)), StepsPerOctave) + OctaveOfCodeZero;
}

int naturalOf(int letter, int octave) {
    return StepsPerOctave * (octave - OctaveOfCodeZero) + letter;
}

bool letterTakesSharp(int wholeCode) {
    const int letter = letterIndex(wholeCode);
    return letter != 2 && letter != 6;  // E and B have no sharp
}

bool letterTakesFlat(int wholeCode) {
    const int letter = letterIndex(wholeCode);
    return letter != 0 && letter != 3;  // C and F have no flat
}

bool isBlackKey(PitchCode code) {
    return code != std::floor(code);
}

int midiNoteOfPitch(PitchCode code) {
    return SemitonesPerOctave * (octaveOf(code) - OctaveOfMidiZero) +
           LetterSemitones[letterIndex(int(std::floor(code)))] + (isBlackKey(code) ? 1 : 0);
}

PitchCode pitchOfMidiNote(int note) {
    const int octaves = floorDiv(note, SemitonesPerOctave);
    const int semitone = note - octaves * SemitonesPerOctave;
    // The natural at or below the semitone; a black key is half a step above it.
    int letter = StepsPerOctave - 1;
    while (LetterSemitones[letter] > semitone)
        --letter;
    const PitchCode natural = naturalOf(letter, octaves + OctaveOfMidiZero);
    return LetterSemitones[letter] == semitone ? natural : natural + 0.5;
}
