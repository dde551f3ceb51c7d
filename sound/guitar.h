// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>
#include <array>
#include <optional>
#include <vector>

// The guitar sounds an octave below its written notes.
constexpr int guitarSoundingNote(int writtenMidiNote) {
    return writtenMidiNote - 12;
}

inline constexpr int GuitarStringCount = 6;

// Standard tuning as it sounds, lowest string first: E2 A2 D3 G3 B3 E4.
inline constexpr std::array<int, GuitarStringCount> OpenStringNotes = {40, 45, 50, 55, 59, 64};

// A chord's grip, lowest string first: the fret held on each string (0 for
// the open string), or nothing for a muted string.
using GuitarFingering = std::array<std::optional<int>, GuitarStringCount>;

// The grip of a fingering as the chord file writes it: the thick string's
// number, then strings 1 (lowest) to 6, each "0" open, "1" to "8" a fret, "x"
// muted. A string with any other mark shows no new dot and sounds not.
GuitarFingering fingeringOfChord(QStringView chordFileFingering);

// The sounding notes of a strum, lowest string first; muted strings left out.
std::vector<int> strumNotes(const GuitarFingering& fingering);
