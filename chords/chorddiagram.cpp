// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chorddiagram.h"

namespace modAckord {

namespace {

// The thick string's number from a fingering's first character: a digit's
// value, any other character 0.
int thickStringNumber(QChar first) {
    return first >= u'0' && first <= u'9' ? first.unicode() - u'0' : 0;
}

}  // namespace

bool ResetChordDiagram(ChordDiagram& diagram, int thickString) {
    for (StringMarks& marks : diagram.strings)
        marks.crossShown = false;
    const bool exists = thickString >= 1 && thickString <= StringCount;
    diagram.thickString = exists ? thickString : 0;
    return exists;
}

void PlaceStringMarker(ChordDiagram& diagram, int n, QChar c) {
    StringMarks& marks = diagram.string(n);
    const char16_t code = c.unicode();
    if (code == u'0') {
        marks.dotShown = false;
    } else if (code >= u'1' && code <= u'0' + FretCount) {
        marks.dotTop = dotTopForFret(code - u'0');
        marks.dotShown = true;
    } else if (code == u'x') {
        marks.dotShown = false;
        marks.crossShown = true;
    } else {
        marks.dotShown = true;
    }
}

void ShowChord(ChordDiagram& diagram, QStringView fingering,
               const std::function<void()>& noSuchString) {
    Q_ASSERT(fingering.size() == StringCount + 1);
    if (!ResetChordDiagram(diagram, thickStringNumber(fingering[0])))
        noSuchString();
    for (int n = 1; n <= StringCount; ++n)
        PlaceStringMarker(diagram, n, fingering[n]);
}

void ClearChordDiagram(ChordDiagram& diagram) {
    ResetChordDiagram(diagram, 0);
    for (StringMarks& marks : diagram.strings)
        marks.dotShown = false;
}

}  // namespace modAckord
