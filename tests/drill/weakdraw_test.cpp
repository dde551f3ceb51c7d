// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "weakdraw.h"

namespace {

RandomSource seeded(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

DrawRules allBands() {
    DrawRules rules;
    rules.bandChecked.fill(true);
    return rules;
}

AnswerRecord asked(int step, Sign sign, bool correct, qint8 noteIndex, qint32 ms = 1000) {
    AnswerRecord r;
    r.asked = codeOf({step, sign});
    r.askedSign = sign;
    r.answered = correct ? r.asked : r.asked + 1;
    r.correct = correct;
    r.readingMs = ms;
    r.noteIndex = noteIndex;
    return r;
}

// Rounds of sixteen answers over every step in turn, all right; the note at
// `weakStep` is asked once a round and missed.
std::vector<AnswerRecord> rounds(int count, int weakStep, Sign weakSign = Sign::None) {
    std::vector<AnswerRecord> answers;
    int step = 0;
    for (int round = 0; round < count; ++round) {
        for (qint8 i = 0; i < NotesPerExercise; ++i) {
            if (i == 7) {
                answers.push_back(asked(weakStep, weakSign, false, i));
                continue;
            }
            step = (step + 1) % (LastStaffStep + 1);
            if (step == weakStep)
                step = (step + 1) % (LastStaffStep + 1);
            answers.push_back(asked(step, Sign::None, true, i));
        }
    }
    return answers;
}

int count(const std::array<WrittenNote, NotesPerExercise>& notes, int step, Sign sign) {
    int n = 0;
    for (const WrittenNote& note : notes)
        n += note.step == step && note.sign == sign;
    return n;
}

}  // namespace

TEST(NoteWeakness, GrowsWithMissesAndSlowAnswersAndFades) {
    struct Case {
        const char* name;
        std::vector<AnswerRecord> answers;
        double low, high;  // the weakness of G4, step 12
    };
    std::vector<AnswerRecord> slow, faded = rounds(1, 12);
    for (int i = 0; i < 10; ++i) {
        slow.push_back(asked(12, Sign::None, true, -1, 3000));
        slow.push_back(asked(13, Sign::None, true, -1, 1000));
        slow.push_back(asked(14, Sign::None, true, -1, 1000));
    }
    for (int i = 0; i < 4000; ++i)
        faded.push_back(asked(14, Sign::None, true, -1));
    // G4's answers in order, each among two right ones of other notes at
    // the usual 1000 ms: right or not, and its reading time.
    const auto g4 = [](std::initializer_list<std::pair<bool, qint32>> answers) {
        std::vector<AnswerRecord> all;
        for (const auto& [correct, ms] : answers) {
            all.push_back(asked(13, Sign::None, true, -1));
            all.push_back(asked(12, Sign::None, correct, -1, ms));
            all.push_back(asked(14, Sign::None, true, -1));
        }
        return all;
    };
    const std::pair<bool, qint32> miss{false, 1000}, right{true, 1000}, slowRight{true, 3000};
    const Case cases[] = {
        {"never asked", {}, 0, 0},
        {"always right", {asked(12, Sign::None, true, 0), asked(12, Sign::None, true, 1)}, 0, 0},
        {"missed once", {asked(12, Sign::None, false, 0)}, 0.1, 0.2},
        {"missed at ten asks", rounds(10, 12), 0.5, 0.7},
        {"slow at ten asks", slow, 0.25, 0.4},
        {"a miss long ago", faded, 0, 0.01},
        // Three right answers in a row since the last miss: learned again.
        {"missed five times, then right twice", g4({miss, miss, miss, miss, miss, right, right}),
         0.3, 0.5},
        {"missed five times, then right three times",
         g4({miss, miss, miss, miss, miss, right, right, right}), 0, 0},
        {"learned, then missed once", g4({miss, miss, miss, miss, miss, right, right, right, miss}),
         0.05, 0.1},
        {"missed, then right three times but slowly",
         g4({miss, miss, miss, miss, miss, slowRight, slowRight, slowRight}), 0.1, 0.2},
        // Slowness fades as the reading times come down.
        {"slow five times, then in time twice",
         g4({slowRight, slowRight, slowRight, slowRight, slowRight, right, right}), 0.15, 0.25},
        {"slow five times, then in time three times",
         g4({slowRight, slowRight, slowRight, slowRight, slowRight, right, right, right}), 0, 0},
    };
    for (const Case& c : cases) {
        const double weakness = NoteWeakness(c.answers).of({12, Sign::None});
        EXPECT_GE(weakness, c.low) << c.name;
        EXPECT_LE(weakness, c.high) << c.name;
    }
    // A sharp and its note without a sign are separate notes.
    const NoteWeakness sharp(rounds(10, 12, Sign::Sharp));
    EXPECT_GT(sharp.of({12, Sign::Sharp}), 0.5);
    EXPECT_EQ(sharp.of({12, Sign::None}), 0);
}

TEST(WeakDraw, TenMissesComeOftenUntilLearned) {
    struct Case {
        const char* name;
        int step;
        Sign sign;
        bool sharps, flats;
    };
    const Case cases[] = {{"G4", 12, Sign::None, false, false},
                          {"G#3 among all signs", 19, Sign::Sharp, true, true},
                          {"Bb2 among all signs", 24, Sign::Flat, true, true}};
    for (const Case& c : cases) {
        DrawRules rules = allBands();
        rules.sharps = c.sharps;
        rules.flats = c.flats;
        std::vector<AnswerRecord> answers = rounds(10, c.step, c.sign);
        int weak = 0;
        for (unsigned seed = 1; seed <= 100; ++seed) {
            const int n = count(drawWeakExercise(rules, answers, seeded(seed)), c.step, c.sign);
            EXPECT_LE(n, MostWeakNotes) << c.name << " seed " << seed;
            weak += n;
        }
        EXPECT_GE(weak, 300) << c.name;  // three or more a round, where even is one at most
        // Three right answers after the misses: the usual draw again.
        for (qint8 i = 0; i < LearnedAfter; ++i)
            answers.push_back(asked(c.step, c.sign, true, i));
        const RandomSource weighted = seeded(9), usual = seeded(9);
        for (const WrittenNote& note : drawWeakExercise(rules, answers, weighted)) {
            const WrittenNote expected = drawNote(rules, usual);
            EXPECT_EQ(note.step, expected.step) << c.name;
            EXPECT_EQ(note.sign, expected.sign) << c.name;
        }
    }
}

// A learner who misses four notes (A4, D5, F3, B2) at every ask, over a
// hundred rounds: the weak notes take at most half of each round, and once
// named right three times each they are drawn as evenly as the rest.
TEST(WeakDraw, FourWeakNotesTakeAtMostHalfARoundAndLetGoWhenLearned) {
    constexpr std::array<int, 4> Four = {11, 8, 20, 24};
    const auto isFour = [&](int step, Sign sign) {
        return sign == Sign::None && std::find(Four.begin(), Four.end(), step) != Four.end();
    };
    // Rounds of every other step right and the four missed, `misses` times;
    // then the four named right `rights` times each.
    const auto history = [&](int misses, int rights) {
        std::vector<AnswerRecord> answers;
        for (int k = 0; k < misses + rights; ++k)
            for (int step = FirstStaffStep; step <= LastStaffStep; ++step)
                answers.push_back(
                    asked(step, Sign::None, !isFour(step, Sign::None) || k >= misses, -1));
        return answers;
    };
    constexpr double Even = 4.0 / 28;
    struct Case {
        const char* name;
        bool practice;
        std::vector<AnswerRecord> saved;
        int missingRounds;  // the four are missed in this many first rounds, then named right
        int countedFrom;    // the first round counted
        double lowShare, highShare;
        int mostInARound;
    };
    const Case cases[] = {
        {"always missed", true, history(12, 0), 100, 0, 2 * Even, 0.5, MostWeakNotes},
        {"named right three times each before", true, history(12, 3), 0, 0, 0.75 * Even,
         1.25 * Even, MostWeakNotes},
        {"missed for twenty rounds, then named right", true, history(12, 0), 20, 25, 0.75 * Even,
         1.25 * Even, NotesPerExercise},
        {"always missed, without the practice", false, history(12, 0), 100, 0, 0.75 * Even,
         1.25 * Even, NotesPerExercise},
    };
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 5; ++seed) {
            std::vector<AnswerRecord> answers = c.saved;
            const RandomSource random = seeded(seed);
            Exercise exercise(random);
            if (c.practice)
                exercise.setDraw([&](const DrawRules& rules) {
                    return drawWeakExercise(rules, answers, random);
                });
            int counted = 0, four = 0, most = 0;
            for (int round = 0; round < 100; ++round) {
                exercise.start(allBands());
                int inRound = 0;
                for (qint8 i = 0; i < NotesPerExercise; ++i) {
                    const WrittenNote& note = exercise.note(i);
                    const bool weak = isFour(note.step, note.sign);
                    inRound += weak ? 1 : 0;
                    answers.push_back(
                        asked(note.step, note.sign, !weak || round >= c.missingRounds, i));
                }
                if (round < c.countedFrom)
                    continue;
                counted += NotesPerExercise;
                four += inRound;
                most = std::max(most, inRound);
            }
            const double share = double(four) / counted;
            EXPECT_GT(share, c.lowShare) << c.name << " seed " << seed;
            EXPECT_LE(share, c.highShare) << c.name << " seed " << seed;
            EXPECT_LE(most, c.mostInARound) << c.name << " seed " << seed;
        }
    }
}

TEST(WeakDraw, CleanRecordIsTheUsualDraw) {
    std::vector<AnswerRecord> clean;
    for (int round = 0; round < 20; ++round)
        for (qint8 i = 0; i < NotesPerExercise; ++i)
            clean.push_back(asked((round * 16 + i) % 28, Sign::None, true, i, 900 + 37 * i));
    DrawRules rules = allBands();
    rules.sharps = rules.flats = true;
    const RandomSource weighted = seeded(5), usual = seeded(5);
    for (int round = 0; round < 20; ++round)
        for (const WrittenNote& note : drawWeakExercise(rules, clean, weighted)) {
            const WrittenNote expected = drawNote(rules, usual);
            ASSERT_EQ(note.step, expected.step);
            ASSERT_EQ(note.sign, expected.sign);
            ASSERT_EQ(codeOf(note), codeOf(expected));
        }
}

TEST(WeakDraw, NotesMissedAlikeDrawEvenly) {
    std::vector<AnswerRecord> alike;
    // Each step in turn, every step missed at every other ask.
    for (int k = 0; k < 12 * 28; ++k)
        alike.push_back(asked(k % 28, Sign::None, k / 28 % 2 == 1, qint8(k % NotesPerExercise)));
    const RandomSource random = seeded(7);
    std::array<int, LastStaffStep + 1> steps{};
    constexpr int Rounds = 2000;
    for (int round = 0; round < Rounds; ++round)
        for (const WrittenNote& note : drawWeakExercise(allBands(), alike, random))
            ++steps[note.step];
    const double even = Rounds * NotesPerExercise / 28.0;
    for (int step = 0; step <= LastStaffStep; ++step) {
        EXPECT_GT(steps[step], 0.85 * even) << step;
        EXPECT_LT(steps[step], 1.15 * even) << step;
    }
}

TEST(WeakDraw, RulesStillWin) {
    struct Case {
        const char* name;
        int step;
        Sign sign;
        DrawRules rules;
    };
    DrawRules noTopBand = allBands();
    noTopBand.bandChecked[0] = false;
    DrawRules guitar = allBands();
    guitar.guitar = true;
    guitar.sharps = true;
    guitar.bandChecked[5] = false;
    DrawRules noFlats = allBands();
    noFlats.sharps = true;
    const Case cases[] = {
        {"a weak note in an unchecked band", 3, Sign::None, noTopBand},
        {"a weak note below the guitar's range", 24, Sign::None, guitar},
        {"C6 sharp off the guitar's neck", 2, Sign::Sharp, guitar},
        {"a weak flat while flats are off", 15, Sign::Flat, noFlats},
    };
    for (const Case& c : cases) {
        const std::vector<AnswerRecord> answers = rounds(10, c.step, c.sign);
        const RandomSource random = seeded(3);
        const StepRange range = drawnSteps(c.rules.guitar);
        for (int round = 0; round < 200; ++round)
            for (const WrittenNote& note : drawWeakExercise(c.rules, answers, random)) {
                ASSERT_FALSE(note.step == c.step && note.sign == c.sign) << c.name;
                ASSERT_TRUE(c.rules.bandChecked[bandOfStep(note.step)]) << c.name;
                ASSERT_GE(note.step, range.first) << c.name;
                ASSERT_LE(note.step, range.last) << c.name;
                ASSERT_TRUE(signAllowed(c.rules, note.step, note.sign)) << c.name;
            }
    }
}

TEST(WeakDraw, NotesMissedThisRoundComeBackInTheNext) {
    std::vector<AnswerRecord> answers = rounds(3, 12);
    // The round just played: B4 and D#4 missed, B4 twice.
    for (qint8 i = 0; i < NotesPerExercise; ++i) {
        const bool missedB = i == 3 || i == 9;
        const int step = missedB ? 10 : i == 5 ? 15 : 20;
        answers.push_back(asked(step, i == 5 ? Sign::Sharp : Sign::None, !missedB && i != 5, i));
    }
    DrawRules rules = allBands();
    rules.sharps = true;
    for (unsigned seed = 1; seed <= 100; ++seed) {
        const auto notes = drawWeakExercise(rules, answers, seeded(seed));
        EXPECT_GE(count(notes, 10, Sign::None), 1) << seed;
        EXPECT_GE(count(notes, 15, Sign::Sharp), 1) << seed;
        for (const WrittenNote& note : notes)
            EXPECT_NE(note.sign, Sign::Flat);
    }
}

// Numbers that keep landing on a weak note still give a round, with the
// weak notes held to their half.
TEST(WeakDraw, NumbersThatKeepLandingOnAWeakNoteStillGiveARound) {
    for (const double number : {0.0, 0.5, 0.999}) {
        const RandomSource stuck = [number] { return number; };
        const WrittenNote usual = drawNote(allBands(), stuck);
        const auto notes = drawWeakExercise(allBands(), rounds(12, usual.step, usual.sign), stuck);
        EXPECT_LE(count(notes, usual.step, usual.sign), MostWeakNotes) << number;
    }
}

// In a key the steps are weighed by the pitch they sound: F4 missed is E sharp
// 4 in F sharp major, and the F step there is F sharp, another pitch.
TEST(WeakDraw, InAKeyTheStepsAreWeighedByThePitchTheySound) {
    const WrittenNote f4{13, Sign::None};
    const WrittenNote eSharp4{14, Sign::Sharp};
    // Recorded as the round records it: F4 as it sounds.
    const std::vector<AnswerRecord> answers = rounds(12, f4.step);
    const NoteWeakness weakness(answers);
    EXPECT_GT(weakness.of(eSharp4), 0.3);
    EXPECT_EQ(weakness.of(eSharp4), weakness.of(f4));
    EXPECT_EQ(weakness.of({13, Sign::Sharp}), 0);
    // E sharp 6, the top step, sounds F6 above the staff: never asked.
    EXPECT_EQ(weakness.of({0, Sign::Sharp}), 0);

    DrawRules rules = allBands();
    rules.key = Key{6};
    for (unsigned seed = 1; seed <= 50; ++seed) {
        const auto notes = drawWeakExercise(rules, answers, seeded(seed));
        EXPECT_GE(count(notes, eSharp4.step, Sign::Sharp), 1) << seed;
        EXPECT_EQ(count(notes, f4.step, Sign::None), 0) << seed;  // no natural without flats
    }
}
