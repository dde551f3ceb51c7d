// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QStringView>
#include <array>
#include <functional>

#include "guitar.h"

// What the chord viewer's fretboard diagram shows (module modAckord): which
// string is drawn thick and, for each string, its dot and its cross.
namespace modAckord {

// The marks of one string. The dot's box is 17 x 11 px; its top says at
// which fret the dot sits, and it keeps that top while the dot moves nowhere.
struct StringMarks {
    bool dotShown = true;
    int dotTop = 100;
    bool crossShown = false;
};

struct ChordDiagram {
    int thickString = 0;  // 1 to 6; 0 when no string is drawn thick
    // As the window is designed: dots shown at 100 (84 for string 6), no crosses.
    std::array<StringMarks, StringCount> strings{{{}, {}, {}, {}, {}, {true, 84, false}}};
    StringMarks& string(int n) { return strings[n - 1]; }
    const StringMarks& string(int n) const { return strings[n - 1]; }
};

// The top of the dot's box for a dot between fret wire f - 1 (or the nut) and f.
constexpr int dotTopForFret(int fret) {
    return 83 + 16 * (fret - 1);
}

// Makes every string thin and hides every cross, then draws the given string
// thick. Returns false, drawing no string thick, when there is no such string.
// The dots stay as they are.
bool ResetChordDiagram(ChordDiagram& diagram, int thickString);

// Sets string n's marks from its character in a fingering: "0" open, "1" to
// "8" a dot at that fret, "x" a cross; any other character shows the dot
// where it last stood.
void PlaceStringMarker(ChordDiagram& diagram, int n, QChar c);

// Draws a fingering of 7 characters: resets the diagram for its thick string,
// calls noSuchString when that string does not exist, then places the marks
// of strings 1 to 6.
void ShowChord(ChordDiagram& diagram, QStringView fingering,
               const std::function<void()>& noSuchString);

// No chord: thin strings, no dots and no crosses. The dots keep their tops.
void ClearChordDiagram(ChordDiagram& diagram);

}  // namespace modAckord
