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
// Code 0 is the C of MIDI octave 3 (note 36).
constexpr int MidiOctaveOfCodeZero = 3;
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

QString pitchName(PitchCode code, Sign written) {
    int step = int(std::floor(code));
    QString sign;
    if (isBlackKey(code)) {
        const bool flat = written == Sign::Flat;
        step += flat ? 1 : 0;
        sign = flat ? QStringLiteral("b") : QStringLiteral("#");
    }
    return NoteLetter(step) + sign + QString::number(floorDiv(step, StepsPerOctave) + 2);
}

QString spokenPitchName(PitchCode code, Sign written) {
    if (isBlackKey(code) && written == Sign::None)
        return spokenPitchName(code, Sign::Sharp) + u'/' + spokenPitchName(code, Sign::Flat);
    QString name = pitchName(code, written);
    // The sign, if any, follows the letter.
    if (name.at(1) == u'#')
        name[1] = QChar(0x266F);
    else if (name.at(1) == u'b')
        name[1] = QChar(0x266D);
    return name;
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
    const int whole = int(std::floor(code));
    const int octave = floorDiv(whole, StepsPerOctave) + MidiOctaveOfCodeZero;
    return SemitonesPerOctave * octave + LetterSemitones[letterIndex(whole)] +
           (isBlackKey(code) ? 1 : 0);
}

PitchCode pitchOfMidiNote(int note) {
    const int octave = floorDiv(note, SemitonesPerOctave);
    const int semitone = note - octave * SemitonesPerOctave;
    // The natural at or below the semitone; a black key is half a step above it.
    int letter = StepsPerOctave - 1;
    while (LetterSemitones[letter] > semitone)
        --letter;
    const PitchCode natural = StepsPerOctave * (octave - MidiOctaveOfCodeZero) + letter;
    return LetterSemitones[letter] == semitone ? natural : natural + 0.5;
}
