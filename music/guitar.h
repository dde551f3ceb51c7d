// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QStringView>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "pitch.h"

// The guitar of the program: six strings in standard tuning and eight frets,
// the same on the neck of the main window, in the chord diagrams and in the
// sound. String 1 is the lowest, as in the chord file; fret 0 is the open
// string.
inline constexpr int StringCount = 6;
inline constexpr int FretCount = 8;

// The number a guitarist gives a string: 1 for the high E, 6 for the low E,
// as chord books and tablature count them. Every text the learner reads or
// hears numbers the strings so.
constexpr int guitaristStringNumber(int string) {
    return StringCount + 1 - string;
}

// The written pitch at a fret of a string: FretPitch[fret][string - 1]. The
// guitar is written an octave above its sound: E3 A3 D4 G4 B4 E5 open.
inline constexpr std::array<std::array<float, StringCount>, FretCount + 1> FretPitch = {{
    {9, 12, 15, 18, 20, 23},
    {10, 12.5, 15.5, 18.5, 21, 24},
    {10.5, 13, 16, 19, 21.5, 24.5},
    {11, 14, 17, 19.5, 22, 25},
    {11.5, 14.5, 17.5, 20, 22.5, 25.5},
    {12, 15, 18, 21, 23, 26},
    {12.5, 15.5, 18.5, 21.5, 24, 26.5},
    {13, 16, 19, 22, 24.5, 27},
    {14, 17, 19.5, 22.5, 25, 28},
}};

// The lowest and highest written pitches of the neck: E3 and C6.
struct WrittenRange {
    PitchCode lowest, highest;
};
constexpr WrittenRange guitarWrittenRange() {
    WrittenRange range{FretPitch[0][0], FretPitch[0][0]};
    for (const auto& fret : FretPitch) {
        for (float pitch : fret) {
            range.lowest = std::min<PitchCode>(range.lowest, pitch);
            range.highest = std::max<PitchCode>(range.highest, pitch);
        }
    }
    return range;
}

// The guitar sounds an octave below its written notes.
constexpr int guitarSoundingNote(int writtenMidiNote) {
    return writtenMidiNote - 12;
}

// Standard tuning as it sounds, lowest string first: E2 A2 D3 G3 B3 E4.
inline constexpr std::array<int, StringCount> OpenStringNotes = {40, 45, 50, 55, 59, 64};

// One string's mark in a chord file fingering: "0" open, "1" to "8" a fret,
// "x" muted; any other character is no mark the program knows.
struct StringMark {
    enum Kind { Open, Fret, Muted, Unknown };
    Kind kind;
    int fret;  // 0 for an open string, 1 to 8 for a fret
};
StringMark stringMark(QChar mark);

// A fingering as the chord file writes it: the thick string's number (a digit,
// any other character 0), then the marks of strings 1 (lowest) to 6.
int thickStringOf(QStringView fingering);

// A chord's grip, lowest string first: the fret held on each string (0 for
// the open string), or nothing for a string that does not sound (muted, or
// with a mark the program does not know).
using GuitarFingering = std::array<std::optional<int>, StringCount>;
GuitarFingering fingeringOfChord(QStringView chordFileFingering);

// The sounding notes of a strum, lowest string first; silent strings left out.
std::vector<int> strumNotes(const GuitarFingering& fingering);
