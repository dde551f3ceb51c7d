// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitar.h"

StringMark stringMark(QChar mark) {
    const char16_t code = mark.unicode();
    if (code == u'0')
        return {StringMark::Open, 0};
    // With FretCount 8, the characters '1' to '8' are frets, while '9' falls through to Unknown.
    if (code >= u'1' && code <= u'0' + FretCount)
        return {StringMark::Fret, code - u'0'};
    if (code == u'x')
        return {StringMark::Muted, 0};
    return {StringMark::Unknown, 0};
}

int thickStringOf(QStringView fingering) {
    if (fingering.isEmpty())
        return 0;
    const QChar first = fingering[0];
    // Only one digit is read, so "12..." gives 1. An empty fingering or a non-digit first
    // character gives 0.
    return first >= u'0' && first <= u'9' ? first.unicode() - u'0' : 0;
}

GuitarFingering fingeringOfChord(QStringView chordFileFingering) {
    GuitarFingering fingering;
    for (int string = 0; string < StringCount; ++string) {
        // For "1x02", string 1 is muted, string 2 is open and string 3 is at fret 2. Strings 4 to
        // 6 lie past the end and stay silent.
        const qsizetype at = string + 1;  // after the thick string's number
        if (at >= chordFileFingering.size())
            continue;
        const StringMark mark = stringMark(chordFileFingering[at]);
        if (mark.kind == StringMark::Open || mark.kind == StringMark::Fret)
            fingering[string] = mark.fret;
    }
    return fingering;
}

std::vector<int> strumNotes(const GuitarFingering& fingering) {
    std::vector<int> notes;
    for (int string = 0; string < StringCount; ++string) {
        // An open string holds fret 0, which still counts as set, so it sounds. Fret 3 on string 1
        // gives 40 + 3 = 43.
        if (fingering[string])
            notes.push_back(OpenStringNotes[string] + *fingering[string]);
    }
    return notes;
}
