// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

#include "choices.h"
#include "exercise.h"

// The choices kept while progress is saved, to be restored at the next
// start; by default those of a first start.
struct SavedChoices {
    Instrument instrument = Instrument::Piano;
    ClefMode clef = ClefMode::Both;
    bool sharps = false;
    bool flats = false;
    bool neckTurned = false;
    bool weakNotes = false;
    std::array<bool, BandCount> bands{true, true, true, true, true, true};
    Key key;
    bool randomKey = false;
    bool operator==(const SavedChoices&) const = default;
};

// The choices file, "choices.conf" beside the history: UTF-8 lines of
// key=value, written whole, every key every time:
//
//   # Klangvik: the choices restored at start while progress is saved
//   instrument=guitar          guitar, piano or names
//   clef=bass                  both, treble, bass, alto or tenor
//   sharps=1                   0 or 1, and so flats, neck-turned, weak-notes
//   bands=110111               the band boxes from the top, 1 for checked
//   key=-3                     the key's flats below 0, its sharps above
//   random-key=0               0 or 1
//
// Reading passes over empty lines, lines starting with "#" and keys it does
// not know (a later version's), so that choices can be added.
QString choicesPathBeside(const QString& historyPath);
QByteArray formatChoices(const SavedChoices& choices);

struct ChoicesRead {
    SavedChoices choices;
    // What was wrong with the file, for one line on standard error after its
    // path; empty when nothing was.
    QString problem;
};

// A text that does not end in a line end was cut short, and gives the
// first-start choices; a value a key cannot take leaves that choice as at a
// first start.
ChoicesRead parseChoices(QByteArrayView text);

// The choices in the file at the path: a missing file gives the first-start
// choices and no problem, a file that cannot be read gives them with the reason.
ChoicesRead readChoices(const QString& path);
// Writes the whole file to a file of its own first and then puts it in the
// file's place, so that a crash leaves the old choices or the new ones.
// Returns what went wrong, for standard error after the path; empty when
// nothing did.
QString writeChoices(const QString& path, const SavedChoices& choices);
