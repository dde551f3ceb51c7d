// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "key.h"

#include <QCoreApplication>
#include <array>
#include <cstdlib>

namespace {

// The letters (0 for C to 6 for B) in the order a signature adds them.
constexpr std::array<int, 7> SharpLetters = {3, 0, 4, 1, 5, 2, 6};  // F C G D A E B
constexpr std::array<int, 7> FlatLetters = {6, 2, 5, 1, 4, 0, 3};   // B E A D G C F

// The signature's places by clef, as steps: each line lists the signs in the
// order they are added.
using Places = std::array<int, 7>;
constexpr Places TrebleSharps = {6, 9, 5, 8, 11, 7, 10};      // F5 C5 G5 D5 A4 E5 B4
constexpr Places TrebleFlats = {10, 7, 11, 8, 12, 9, 13};     // B4 E5 A4 D5 G4 C5 F4
constexpr Places BassSharps = {20, 23, 19, 22, 25, 21, 24};   // F3 C3 G3 D3 A2 E3 B2
constexpr Places BassFlats = {24, 21, 25, 22, 26, 23, 27};    // B2 E3 A2 D3 G2 C3 F2
constexpr Places AltoSharps = {13, 16, 12, 15, 18, 14, 17};   // F4 C4 G4 D4 A3 E4 B3
constexpr Places AltoFlats = {17, 14, 18, 15, 19, 16, 20};    // B3 E4 A3 D4 G3 C4 F3
constexpr Places TenorSharps = {20, 16, 19, 15, 18, 14, 17};  // F3 C4 G3 D4 A3 E4 B3
constexpr Places TenorFlats = AltoFlats;

int letterOfStep(int step) {
    const int code = int(codeOfStep(step));
    return ((code % StepsPerOctave) + StepsPerOctave) % StepsPerOctave;
}

const Places& placesOf(Clef clef, bool sharps) {
    switch (clef) {
        case Clef::Treble:
            return sharps ? TrebleSharps : TrebleFlats;
        case Clef::Bass:
            return sharps ? BassSharps : BassFlats;
        case Clef::Alto:
            return sharps ? AltoSharps : AltoFlats;
        case Clef::Tenor:
            break;
    }
    return sharps ? TenorSharps : TenorFlats;
}

// The accidental that writes a note whose key would give it another sign.
Accidental accidentalFor(Sign sign) {
    switch (sign) {
        case Sign::Sharp:
            return Accidental::Sharp;
        case Sign::Flat:
            return Accidental::Flat;
        case Sign::None:
            break;
    }
    return Accidental::Natural;
}

}  // namespace

Key keyAt(int index) {
    return {index <= 7 ? index : 7 - index};
}

int indexOfKey(Key key) {
    return key.signs >= 0 ? key.signs : 7 - key.signs;
}

QString keyCaption(Key key) {
    static const std::array<const char*, KeyCount> captions = {
        QT_TRANSLATE_NOOP("Key", "&C-dur / a-moll"),
        QT_TRANSLATE_NOOP("Key", "&G-dur / e-moll"),
        QT_TRANSLATE_NOOP("Key", "&D-dur / h-moll"),
        QT_TRANSLATE_NOOP("Key", "A-dur / fiss-moll"),
        QT_TRANSLATE_NOOP("Key", "E-dur / ciss-moll"),
        QT_TRANSLATE_NOOP("Key", "H-dur / giss-moll"),
        QT_TRANSLATE_NOOP("Key", "Fiss-dur / diss-moll"),
        QT_TRANSLATE_NOOP("Key", "Ciss-dur / aiss-moll"),
        QT_TRANSLATE_NOOP("Key", "&F-dur / d-moll"),
        QT_TRANSLATE_NOOP("Key", "B-dur / g-moll"),
        QT_TRANSLATE_NOOP("Key", "Ess-dur / c-moll"),
        QT_TRANSLATE_NOOP("Key", "Ass-dur / f-moll"),
        QT_TRANSLATE_NOOP("Key", "Dess-dur / b-moll"),
        QT_TRANSLATE_NOOP("Key", "Gess-dur / ess-moll"),
        QT_TRANSLATE_NOOP("Key", "Cess-dur / ass-moll")};
    return QCoreApplication::translate("Key", captions[size_t(indexOfKey(key))]);
}

Sign keySignOf(Key key, int step) {
    const int letter = letterOfStep(step);
    const auto& order = key.signs > 0 ? SharpLetters : FlatLetters;
    for (int i = 0; i < std::abs(key.signs); ++i)
        if (order[size_t(i)] == letter)
            return key.signs > 0 ? Sign::Sharp : Sign::Flat;
    return Sign::None;
}

WrittenNote noteInKey(Key key, int step) {
    return {step, keySignOf(key, step)};
}

std::optional<WrittenNote> raisedInKey(Key key, int step) {
    switch (keySignOf(key, step)) {
        case Sign::Flat:
            return WrittenNote{step, Sign::None};
        case Sign::None:
            if (letterTakesSharp(int(codeOfStep(step))))
                return WrittenNote{step, Sign::Sharp};
            break;
        case Sign::Sharp:
            break;
    }
    return std::nullopt;
}

std::optional<WrittenNote> loweredInKey(Key key, int step) {
    switch (keySignOf(key, step)) {
        case Sign::Sharp:
            return WrittenNote{step, Sign::None};
        case Sign::None:
            if (letterTakesFlat(int(codeOfStep(step))))
                return WrittenNote{step, Sign::Flat};
            break;
        case Sign::Flat:
            break;
    }
    return std::nullopt;
}

std::vector<Clef> clefsOf(ClefMode mode) {
    switch (mode) {
        case ClefMode::Both:
            return {Clef::Treble, Clef::Bass};
        case ClefMode::Treble:
            return {Clef::Treble};
        case ClefMode::Bass:
            return {Clef::Bass};
        case ClefMode::Alto:
            return {Clef::Alto};
        case ClefMode::Tenor:
            break;
    }
    return {Clef::Tenor};
}

std::vector<int> signatureSteps(Key key, Clef clef) {
    const Places& places = placesOf(clef, key.signs > 0);
    return {places.begin(), places.begin() + std::abs(key.signs)};
}

std::vector<Accidental> accidentalsOf(Key key, std::span<const WrittenNote> notes, int perBar) {
    std::vector<Accidental> written;
    for (size_t i = 0; i < notes.size(); ++i) {
        const WrittenNote note = notes[i];
        if (key.signs == 0) {
            written.push_back(note.sign == Sign::None ? Accidental::None
                                                      : accidentalFor(note.sign));
            continue;
        }
        // What the note would read as without a sign of its own, where an
        // accidental lasts to the bar line: the key's, or the latest one
        // written on the step in this bar.
        Sign heard = keySignOf(key, note.step);
        for (size_t j = i - i % size_t(perBar); j < i; ++j)
            if (notes[j].step == note.step && written[j] != Accidental::None)
                heard = notes[j].sign;
        const bool keyReading = note.sign == keySignOf(key, note.step);
        written.push_back(keyReading && heard == note.sign ? Accidental::None
                                                           : accidentalFor(note.sign));
    }
    return written;
}
