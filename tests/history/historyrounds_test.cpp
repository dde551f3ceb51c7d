// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "historyrounds.h"

namespace {

constexpr qint64 Morning = 1'797'149'730'123;  // 2026-12-13T08:15:30.123Z

// A history as the program writes it, answers with no place in a round yet.
struct History {
    std::vector<AnswerRecord> answers;
    std::vector<RoundMark> marks;
    std::vector<int> places;  // the noteIndex each answer should get
    qint64 now = Morning;

    // `count` answers of one exercise, each read for a second (and `pausedMs`
    // more before answer `pausedAt`, which the reading time leaves out),
    // the first `asked` ms after the answer before. Whole rounds are marked
    // as the program marks them when `marked`.
    History& exercise(int count, qint64 asked, bool placed, bool marked = false, int pausedAt = -1,
                      qint64 pausedMs = 0, Instrument instrument = Instrument::Piano) {
        qint64 askedAt = now + asked;
        for (int i = 0; i < count; ++i) {
            AnswerRecord a;
            a.readingMs = 1000;
            // The wall clock and the reading clock differ by a few ms.
            a.timeMs = askedAt + a.readingMs + 3 * (i % 2) + (i == pausedAt ? pausedMs : 0);
            a.instrument = instrument;
            a.asked = 14;
            a.answered = 14;
            a.correct = true;
            askedAt = a.timeMs;
            answers.push_back(a);
            places.push_back(placed ? i : -1);
        }
        now = askedAt;
        if (marked)
            marks.push_back({answers[answers.size() - size_t(count)].timeMs, now});
        return *this;
    }
    // A whole round, asked the result box's time after the one before.
    History& round(bool placed, bool marked = false) { return exercise(16, 1800, placed, marked); }
};

}  // namespace

TEST(HistoryRounds, FoundByMarksAndByTiming) {
    struct Case {
        std::string name;
        History history;
    };
    History lostLine;  // a line of a marked round that could not be read
    lostLine.round(true, true).round(false, true);
    lostLine.answers.erase(lostLine.answers.begin() + 20);
    lostLine.places.erase(lostLine.places.begin() + 20);

    const Case cases[] = {
        // Histories written before the marks: rounds told apart by timing.
        {"Empty", History()},
        {"TwoRounds", History().round(true).round(true)},
        {"FirstAskedAtTheStart", History().exercise(16, 0, true).round(true)},
        {"CutShortThenWhole", History().exercise(7, 1800, false).exercise(16, 4000, true)},
        {"WholeThenCutShort", History().round(true).exercise(9, 1800, false)},
        {"PausedInTheMiddle", History().round(true).exercise(16, 1800, false, false, 8, 5000)},
        {"ResultBoxClosedAtOnce", History().round(false).exercise(16, 50, false)},
        {"FifteenAnswers", History().exercise(15, 1800, false).round(true)},
        {"AnotherInstrument", History()
                                  .exercise(8, 1800, false)
                                  .exercise(8, 0, false, false, -1, 0, Instrument::Guitar)},
        // Histories with marks.
        {"MarkedRounds", History().round(true, true).round(true, true)},
        {"MarkedPausedRound", History().exercise(16, 1800, true, true, 8, 5000)},
        {"MarkedAfterOldRounds", History().round(true).round(true, true)},
        {"MarkedBoxClosedAtOnce", History().round(true, true).exercise(16, 50, true, true)},
        {"MarkedRoundMissingALine", lostLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AnswerRecord> answers = c.history.answers;
        placeRounds(answers, c.history.marks);
        std::vector<int> places;
        places.reserve(answers.size());
        for (const AnswerRecord& a : answers)
            places.push_back(a.noteIndex);
        EXPECT_EQ(places, c.history.places);
    }
}

TEST(HistoryRounds, MarksReadBackAsWritten) {
    const RoundMark mark{Morning, Morning + 23'456};
    EXPECT_EQ(formatRoundLine(mark), "2026-12-13T08:15:30.123Z,2026-12-13T08:15:53.579Z\n");
    struct Case {
        std::string name;
        QByteArray text;
        size_t marks;
    };
    const QByteArray line = formatRoundLine(mark);
    const Case cases[] = {
        {"Empty", "", 0},
        {"HeaderOnly", RoundsHeader.toByteArray(), 0},
        {"TwoLines", RoundsHeader.toByteArray() + line + line, 2},
        {"CrLf", line.chopped(1) + "\r\n", 1},
        {"TornLast", line + line.chopped(3), 1},
        {"Garbage", "x,y\n2026-13-13T08:15:30.123Z," + line + line, 1},
        {"OneTime", line.first(25) + "\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<RoundMark> read = parseRoundLines(c.text);
        ASSERT_EQ(read.size(), c.marks);
        for (const RoundMark& m : read) {
            EXPECT_EQ(m.firstMs, mark.firstMs);
            EXPECT_EQ(m.lastMs, mark.lastMs);
        }
    }
}
