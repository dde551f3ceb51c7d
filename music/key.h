// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "choices.h"
#include "writtennote.h"

// A key by its signature: 1 to 7 sharps (positive) or flats (negative), 0 for
// C major / A minor with none.
struct Key {
    int signs = 0;
    bool operator==(const Key&) const = default;
};

// The fifteen keys in the order the menu lists them: C major, the sharp keys
// by their number of sharps, then the flat keys by their number of flats.
inline constexpr int KeyCount = 15;
Key keyAt(int index);
int indexOfKey(Key key);

// "G-dur / e-moll", translated; the keys listed first in the menu carry
// their fixed access letter ("&G-dur / e-moll").
QString keyCaption(Key key);

// The sign the key gives every note on a step: F♯ on every F in G major.
Sign keySignOf(Key key, int step);

// A note on a step as the key has it, without an accidental.
WrittenNote noteInKey(Key key, int step);

// A note raised or lowered half a step from its pitch in the key, where the
// accidental may write it: from the key's flat to the natural, or from the
// natural to a sharp or a flat that the letter takes. Never a double sign.
std::optional<WrittenNote> raisedInKey(Key key, int step);
std::optional<WrittenNote> loweredInKey(Key key, int step);

// The one staff with its clef that a signature is written on.
enum class Clef : std::uint8_t { Treble, Bass, Alto, Tenor };
std::vector<Clef> clefsOf(ClefMode mode);

// The steps the signature's signs stand on, left to right, at their
// engraving places for the clef.
std::vector<int> signatureSteps(Key key, Clef clef);

// A sign written before a note: a sharp, a flat, or a natural taking the
// key's sign back.
enum class Accidental : std::uint8_t { None, Sharp, Flat, Natural };

// The accidentals written before notes standing in bars of `perBar` notes.
// A note that differs from the key carries its sign; a later note on the same
// step of the bar carries its own too (the key's sign again or a natural),
// so that no note reads otherwise where an accidental lasts to the bar line.
// In C major every sharp and flat is written on its own note, as it always was.
std::vector<Accidental> accidentalsOf(Key key, std::span<const WrittenNote> notes, int perBar);
