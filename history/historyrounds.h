// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <span>
#include <vector>

#include "answerrecord.h"

// Where the rounds of the history end. The history's lines do not tell, and
// its columns stay as they are for the spreadsheets that read it, so each
// round played whole while saving adds one line to a file of its own beside
// the history, "rounds.csv", which also only ever grows:
//
//   first,last
//   2026-12-13T08:15:30.123Z,2026-12-13T08:15:52.456Z
//
// the times of the round's first and sixteenth answers as the history holds them.

inline constexpr QByteArrayView RoundsHeader = "first,last\n";

struct RoundMark {
    qint64 firstMs = 0;
    qint64 lastMs = 0;
};

// The rounds file beside the history file at the path.
QString roundsPathBeside(const QString& historyPath);

// One mark as a whole line, its LF included.
QByteArray formatRoundLine(const RoundMark& mark);
// The marks of the whole lines of the text; the header, a torn last line and
// anything else are passed over.
std::vector<RoundMark> parseRoundLines(QByteArrayView text);
// The marks in the file at the path; none where it cannot be read.
std::vector<RoundMark> readRoundMarks(const QString& path);

// Gives the answers of the whole rounds among the saved ones their places in
// the round (noteIndex 0 to 15), so that the rounds count as they did when
// they were played; every other answer keeps -1.
//
// A round is found where a mark names its first and last answers, and also,
// for the answers saved before there were marks, by its timing: each answer
// of a round, from the second on, was asked the moment the one before it was
// given, while a new round is asked only once the result box has closed. A
// run of exactly sixteen answers of one instrument and clef, each asked when
// the one before was given (to a tenth of a second), and not asked so itself
// nor followed so, is a round; a round paused in the middle, with the window
// hidden or a box open, cannot be told apart that way and is left out.
void placeRounds(std::span<AnswerRecord> answers, std::span<const RoundMark> marks);
