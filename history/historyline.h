// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

#include "answerrecord.h"

// The lines of the history file: CSV (RFC 4180) in UTF-8, one answer a line,
// each line ended by LF, under the header line
//
//   time,instrument,clef,asked,answered,correct,ms
//   2026-12-13T08:15:30.123Z,piano,treble,F#3,F#3,1,1234
//
// time: UTC with milliseconds; instrument: piano, guitar or names; clef: both,
// treble or bass; asked: the note as written (C4, F#3, Bb2); answered: the key
// (a black one with a sharp), or with note names the typed character, by its
// name (Esc, Enter, Backspace, Space) where it shows nothing; correct: 1 or 0;
// ms: the reading time in whole milliseconds. Lines written before the names
// hold the raw character, and still read.

inline constexpr QByteArrayView HistoryHeader = "time,instrument,clef,asked,answered,correct,ms\n";

// No line holding an answer is shorter: time, "piano", "both", "C4", one
// character, "1", "0", six commas and the LF.
inline constexpr qsizetype ShortestHistoryLine = 45;

// The time column: UTC with milliseconds, "2026-12-13T08:15:30.123Z".
QByteArray formatHistoryTime(qint64 ms);
std::optional<qint64> parseHistoryTime(QByteArrayView text);

// The instrument and clef columns: guitar, piano, names; both, treble, bass.
QByteArrayView instrumentName(Instrument instrument);
std::optional<Instrument> instrumentNamed(QByteArrayView name);
QByteArrayView clefName(ClefMode clef);
std::optional<ClefMode> clefNamed(QByteArrayView name);

// One answer as a whole line, its LF included.
QByteArray formatHistoryLine(const AnswerRecord& answer);

// The answer in one line as formatHistoryLine writes it, LF included; nothing
// for any other text. A field may be quoted, and the line may end in CR LF.
std::optional<AnswerRecord> parseHistoryLine(QByteArrayView line);

struct HistoryRead {
    std::vector<AnswerRecord> records;  // in the file's order
    // Lines that hold no answer: a torn last line (without its LF), garbage, a
    // line of more columns than these. The header and empty lines do not count.
    qsizetype skippedLines = 0;
    QString error;  // why the file could not be read, for a box; empty when it was
};

// Reads the lines at the front of the text into `into` and returns how many
// bytes they took. Unless the text runs to the end of the file (atEnd), a line
// whose end is not in the text yet is left for the next call, so the text can
// be read in pieces of any size with the same result.
qsizetype readHistoryLines(QByteArrayView text, bool atEnd, HistoryRead& into);
