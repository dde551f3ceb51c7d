// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chorddiagram.h"

namespace modAckord {

bool ResetChordDiagram(ChordDiagram& diagram, int thickString) {
    for (StringMarks& marks : diagram.strings)
        marks.crossShown = false;
    // Clears crosses but leaves the dots, so ShowChord's markers decide them. A thick string
    // outside 1 to StringCount is stored as 0 and reported as false.
    const bool exists = thickString >= 1 && thickString <= StringCount;
    diagram.thickString = exists ? thickString : 0;
    return exists;
}

void PlaceStringMarker(ChordDiagram& diagram, int n, QChar c) {
    StringMarks& marks = diagram.string(n);
    const StringMark mark = stringMark(c);
    switch (mark.kind) {
        // An open string hides its dot and keeps its cross as it was.
        case StringMark::Open:
            marks.dotShown = false;
            break;
        case StringMark::Fret:
            marks.dotTop = dotTopForFret(mark.fret);
            marks.dotShown = true;
            break;
        case StringMark::Muted:
            marks.dotShown = false;
            marks.crossShown = true;
            break;
        // An unknown marker shows the dot at its previous height.
        case StringMark::Unknown:
            marks.dotShown = true;
            break;
    }
}

// Character 0 of the fingering gives the thick string, and characters 1 to StringCount give one
// marker each. The markers are still placed after noSuchString runs.
void ShowChord(ChordDiagram& diagram, QStringView fingering,
               const std::function<void()>& noSuchString) {
    Q_ASSERT(fingering.size() == StringCount + 1);
    if (!ResetChordDiagram(diagram, thickStringOf(fingering)))
        noSuchString();
    for (int n = 1; n <= StringCount; ++n)
        PlaceStringMarker(diagram, n, fingering[n]);
}

// Hides every cross and every dot; the thick string becomes 0.
void ClearChordDiagram(ChordDiagram& diagram) {
    ResetChordDiagram(diagram, 0);
    for (StringMarks& marks : diagram.strings)
        marks.dotShown = false;
}

}  // namespace modAckord
