// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "statistics.h"

namespace {

// Codes of the notes used below (14 is middle C).
constexpr PitchCode C4 = 14, E4 = 16, F4 = 17, G4 = 18, A4 = 19, Bb3 = 12.5, FSharp4 = 17.5;

// A wrong answer here is the code one above the one asked, so a wrong G4 (18) is answered 19.
AnswerRecord answer(PitchCode asked, bool correct, qint32 readingMs, Sign sign = Sign::None) {
    AnswerRecord r;
    r.asked = asked;
    r.askedSign = sign;
    r.answered = correct ? asked : asked + 1;
    r.correct = correct;
    r.readingMs = readingMs;
    return r;
}

// For a wrong answer with a chosen answer code, read in 1000 ms.
AnswerRecord wrong(PitchCode asked, PitchCode answered, Sign sign = Sign::None) {
    AnswerRecord r = answer(asked, false, 1000, sign);
    r.answered = answered;
    return r;
}

// For a wrong answer given on the NoteNames instrument as a typed letter instead of a pitch.
AnswerRecord typedWrong(PitchCode asked, char32_t letter) {
    AnswerRecord r = answer(asked, false, 1000);
    r.instrument = Instrument::NoteNames;
    r.typed = letter;
    return r;
}

// The sixteen answers of a round, noteIndex 0 to 15, `right` of them right.
std::vector<AnswerRecord> round(int right, qint32 readingMs) {
    // The first `right` answers are right, and noteIndex runs 0 to 15 as one whole round needs.
    std::vector<AnswerRecord> records;
    for (int i = 0; i < 16; ++i) {
        AnswerRecord r = answer(G4, i < right, readingMs);
        r.noteIndex = qint8(i);
        records.push_back(r);
    }
    return records;
}

// F#4 and Gb4 share the code 17.5 but are counted apart by their sign; G4's times 1200, 3000 and
// 800 give a median of 1200, and A4's 500 and 700 give 600.
TEST(Statistics, CountsRightAnswersAndMediansPerPlace) {
    Statistics stats;
    const AnswerRecord records[] = {
        answer(G4, true, 1200),
        answer(G4, false, 3000),
        answer(G4, true, 800),
        answer(A4, true, 500),
        answer(A4, true, 700),
        answer(FSharp4, true, 2000, Sign::Sharp),
        answer(FSharp4, false, 4000, Sign::Flat),
    };
    for (const AnswerRecord& r : records)
        stats.add(r);
    EXPECT_EQ(stats.answerCount(), 7);

    struct Expected {
        const char* name;
        int count, right;
        qint32 medianMs;
    };
    // Rising pitch; F#4 and Gb4 stand apart.
    const Expected expected[] = {
        {"F#4", 1, 1, 2000}, {"Gb4", 1, 0, 4000}, {"G4", 3, 2, 1200}, {"A4", 2, 2, 600}};
    const std::vector<NoteSummary> notes = stats.notes();
    ASSERT_EQ(notes.size(), std::size(expected));
    for (size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(pitchName(notes[i].place).toStdString(), expected[i].name);
        EXPECT_EQ(notes[i].count, expected[i].count);
        EXPECT_EQ(notes[i].right, expected[i].right);
        EXPECT_EQ(notes[i].medianMs, expected[i].medianMs);
    }
    // note returns nothing for a place without answers, such as C4 here.
    EXPECT_EQ(stats.note(*placeOf(A4, Sign::None))->count, 2);
    EXPECT_FALSE(stats.note(*placeOf(C4, Sign::None)));
}

TEST(Statistics, MedianFollowsEveryAnswerInAnyOrder) {
    std::mt19937 engine(7);
    std::uniform_int_distribution<qint32> times(0, 20000);
    Statistics stats;
    std::vector<qint32> seen;
    for (int i = 0; i < 301; ++i) {
        // Every fiftieth answer is 20000 ms, so equal times recur and the median must cope with
        // duplicates.
        const qint32 ms = i % 50 == 0 ? 20000 : times(engine);  // with repeats
        stats.add(answer(C4, true, ms));
        seen.push_back(ms);
        std::sort(seen.begin(), seen.end());
        const size_t n = seen.size();
        // For an even count the two middle values are summed in 64 bits before halving, which
        // rounds down.
        const qint32 median =
            n % 2 ? seen[n / 2] : qint32((qint64(seen[n / 2 - 1]) + seen[n / 2]) / 2);
        ASSERT_EQ(stats.note(*placeOf(C4, Sign::None))->medianMs, median) << "after " << n;
    }
}

// E4 + 0.5 with a sharp and the code 40 are no places of the staff, so they leave no count, note
// or mix-up behind.
TEST(Statistics, IgnoresAnswersToNoPlaceOfTheStaff) {
    Statistics stats;
    stats.add(answer(E4 + 0.5, false, 900, Sign::Sharp));
    stats.add(answer(40, true, 900));
    EXPECT_EQ(stats.answerCount(), 0);
    EXPECT_TRUE(stats.notes().empty());
    EXPECT_TRUE(stats.confusions(5).empty());
}

// A reading time of -500 ms is stored as 0.
TEST(Statistics, NegativeReadingTimesCountAsZero) {
    Statistics stats;
    stats.add(answer(C4, true, -500));
    EXPECT_EQ(stats.note(*placeOf(C4, Sign::None))->medianMs, 0);
}

TEST(Statistics, Rounds) {
    struct Case {
        std::string name;
        std::vector<std::vector<AnswerRecord>> parts;
        std::vector<int> scores;
    };
    // Seven answers and then a new round from index 0: only the whole round counts.
    std::vector<AnswerRecord> interrupted = round(16, 1000);
    interrupted.resize(7);  // a new exercise after seven answers
    // Without index 9, the sixteen answers never make a round.
    std::vector<AnswerRecord> skipping = round(16, 1000);
    skipping.erase(skipping.begin() + 9);
    // noteIndex -1 means the position in the round is unknown, so no round is formed.
    std::vector<AnswerRecord> unknown = round(16, 1000);
    for (AnswerRecord& r : unknown)
        r.noteIndex = -1;
    std::vector<AnswerRecord> fifteen = round(16, 1000);
    fifteen.pop_back();
    // An answer to no place of the staff, after fifteen, does not complete the round.
    const std::vector<AnswerRecord> stray = {answer(-3, true, 10)};

    const Case cases[] = {
        {"One", {round(13, 1000)}, {13}},
        {"Two", {round(16, 1000), round(0, 1000)}, {16, 0}},
        {"InterruptedThenWhole", {interrupted, round(12, 1000)}, {12}},
        {"SkippedIndex", {skipping}, {}},
        {"FromTheHistoryFile", {unknown}, {}},
        {"FifteenAnswers", {fifteen}, {}},
        {"UnknownNoteInTheMiddle", {fifteen, stray}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Statistics stats;
        for (const auto& part : c.parts)
            stats.add(part);
        std::vector<int> scores;
        for (const RoundScore& r : stats.rounds())
            scores.push_back(r.score);
        EXPECT_EQ(scores, c.scores);
    }
}

TEST(Statistics, SavedRoundsReadLateComeFirstAndTheRoundUnderWayGoesOn) {
    Statistics stats;
    stats.add(round(10, 1000));
    const std::vector<AnswerRecord> underWay = round(16, 1000);
    // The round under way has five of its answers before the saved ones are read.
    stats.add(std::span(underWay).first(5));
    std::vector<AnswerRecord> saved = round(3, 1000);
    const std::vector<AnswerRecord> savedToo = round(4, 1000);
    saved.insert(saved.end(), savedToo.begin(), savedToo.end());
    // The saved answers end in a round of 14, which is not scored.
    saved.resize(saved.size() - 2);  // the saved ones end in a round cut short
    stats.addEarlier(saved);
    stats.add(std::span(underWay).subspan(5));
    std::vector<int> scores;
    for (const RoundScore& r : stats.rounds())
        scores.push_back(r.score);
    // Saved rounds come before the live ones, and the live round then completes with its remaining
    // 11 answers.
    EXPECT_EQ(scores, (std::vector<int>{3, 10, 16}));
    // The 30 saved answers all count, the 14 of the round cut short among them.
    EXPECT_EQ(stats.answerCount(), 16 + 30 + 16);
}

TEST(Statistics, NotesPerMinuteFromTheReadingTimes) {
    Statistics stats;
    std::vector<AnswerRecord> records = round(16, 1500);  // 24 s for 16 notes
    records[3].readingMs = 3000;                          // and 1.5 s more
    stats.add(records);
    ASSERT_EQ(stats.rounds().size(), 1u);
    // 15 × 1500 + 3000 = 25500 ms, which is 16 × 60 / 25.5 ≈ 37.6 notes per minute.
    EXPECT_DOUBLE_EQ(stats.rounds()[0].notesPerMinute, 16 * 60 / 25.5);
    // Answers that took no time give no speed rather than an infinite one.
    Statistics instant;
    instant.add(round(16, 0));
    EXPECT_EQ(instant.rounds()[0].notesPerMinute, 0);
}

TEST(Statistics, ConfusionsByKindMostFrequentFirst) {
    Statistics stats;
    // Typed letters are grouped regardless of case, and a wrong pitch is spelled with the sign of
    // the note asked: code 14.5 is Db4 for Bb3 and C#4 for F#4.
    const AnswerRecord records[] = {
        wrong(G4, A4),
        wrong(G4, A4),
        wrong(G4, A4),
        typedWrong(G4, U'a'),
        typedWrong(G4, U'A'),  // the same letter
        typedWrong(F4, U'H'),
        wrong(Bb3, 14.5, Sign::Flat),  // spelled like the note asked
        wrong(FSharp4, 14.5, Sign::Sharp),
        answer(G4, true, 500),  // right answers are no confusion
    };
    for (const AnswerRecord& r : records)
        stats.add(r);

    struct Expected {
        const char* asked;
        const char* answered;
        int count;
    };
    // Ties in rising pitch of the note asked.
    const Expected expected[] = {
        {"G4", "A4", 3}, {"G4", "A", 2}, {"Bb3", "Db4", 1}, {"F4", "H", 1}, {"F#4", "C#4", 1}};
    // Counts fall in order, and ties go by the rising pitch of the note asked: Bb3, then F4, then
    // F#4.
    const std::vector<Confusion> all = stats.confusions(10);
    ASSERT_EQ(all.size(), std::size(expected));
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pitchName(all[i].asked).toStdString(), expected[i].asked);
        EXPECT_EQ(all[i].answered.toStdString(), expected[i].answered);
        EXPECT_EQ(all[i].count, expected[i].count);
    }
    // The argument caps the length of the list, and 0 gives an empty list.
    EXPECT_EQ(stats.confusions(2).size(), 2u);
    EXPECT_TRUE(stats.confusions(0).empty());
}

}  // namespace
