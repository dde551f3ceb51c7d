// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "historyrounds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

#include "historyline.h"

namespace {

// The most an answer's time may stray from the moment its note was asked.
constexpr qint64 FollowOnMs = 100;

// Whether `after` was asked the moment `before` was given, in the same round.
bool followsOn(const AnswerRecord& before, const AnswerRecord& after) {
    return after.instrument == before.instrument && after.clef == before.clef &&
           std::abs(after.timeMs - after.readingMs - before.timeMs) <= FollowOnMs;
}

void placeRound(std::span<AnswerRecord> round) {
    for (int i = 0; i < NotesPerExercise; ++i)
        round[size_t(i)].noteIndex = qint8(i);
}

}  // namespace

QString roundsPathBeside(const QString& historyPath) {
    return QFileInfo(historyPath).dir().filePath(QStringLiteral("rounds.csv"));
}

QByteArray formatRoundLine(const RoundMark& mark) {
    return formatHistoryTime(mark.firstMs) + ',' + formatHistoryTime(mark.lastMs) + '\n';
}

std::vector<RoundMark> parseRoundLines(QByteArrayView text) {
    std::vector<RoundMark> marks;
    for (qsizetype from = 0, end; (end = text.indexOf('\n', from)) >= 0; from = end + 1) {
        QByteArrayView line = text.sliced(from, end - from);
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype comma = line.indexOf(',');
        if (comma < 0)
            continue;
        const auto first = parseHistoryTime(line.first(comma));
        const auto last = parseHistoryTime(line.sliced(comma + 1));
        if (first && last)
            marks.push_back({*first, *last});
    }
    return marks;
}

std::vector<RoundMark> readRoundMarks(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseRoundLines(file.readAll());
}

void placeRounds(std::span<AnswerRecord> answers, std::span<const RoundMark> marks) {
    const size_t count = answers.size();
    for (size_t from = 0, to; from < count; from = to) {
        for (to = from + 1; to < count && followsOn(answers[to - 1], answers[to]);)
            ++to;
        if (to - from == NotesPerExercise)
            placeRound(answers.subspan(from, NotesPerExercise));
    }
    // Both are in the order they were written: the first answer of the next
    // mark is never before the answer where the last one was looked for.
    size_t at = 0;
    for (const RoundMark& mark : marks) {
        while (at < count && answers[at].timeMs < mark.firstMs)
            ++at;
        if (at + NotesPerExercise <= count && answers[at].timeMs == mark.firstMs &&
            answers[at + NotesPerExercise - 1].timeMs == mark.lastMs)
            placeRound(answers.subspan(at, NotesPerExercise));
    }
}
