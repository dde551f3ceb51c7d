// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitar.h"

namespace {

constexpr int HighestChordFret = 8;

std::optional<int> fretOfMark(QChar mark) {
    const char16_t code = mark.unicode();
    // Only the marks "0" to "8" give a fret, 0 to 8; "9", "x" or any other mark gives nothing, so
    // that string is muted. For example, "3" gives fret 3.
    if (code >= u'0' && code <= u'0' + HighestChordFret)
        return code - u'0';
    return std::nullopt;
}

}  // namespace

GuitarFingering fingeringOfChord(QStringView chordFileFingering) {
    GuitarFingering fingering;
    for (int string = 0; string < GuitarStringCount; ++string) {
        // The first character is the thick string's number, so string 0's mark is at index 1. A
        // string whose mark lies past the end of a short text stays muted.
        const qsizetype at = string + 1;  // after the thick string's number
        if (at < chordFileFingering.size())
            fingering[string] = fretOfMark(chordFileFingering[at]);
    }
    return fingering;
}

std::vector<int> strumNotes(const GuitarFingering& fingering) {
    std::vector<int> notes;
    for (int string = 0; string < GuitarStringCount; ++string) {
        if (fingering[string])
            notes.push_back(OpenStringNotes[string] + *fingering[string]);
    }
    return notes;
}
