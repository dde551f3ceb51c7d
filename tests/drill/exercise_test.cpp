// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>

#include "exercise.h"

namespace {

// Plays back the given numbers in order, then repeats the last.
RandomSource scripted(std::vector<double> values) {
    auto shared = std::make_shared<std::vector<double>>(std::move(values));
    auto next = std::make_shared<size_t>(0);
    return [shared, next] {
        const double v = (*shared)[std::min(*next, shared->size() - 1)];
        ++*next;
        return v;
    };
}

DrawRules allBands() {
    DrawRules rules;
    rules.bandChecked.fill(true);
    return rules;
}

}  // namespace

TEST(Exercise, BandsCoverEveryStepOnce) {
    const int expected[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2,
                            2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5};
    for (int step = 0; step <= 27; ++step)
        EXPECT_EQ(bandOfStep(step), expected[step]) << step;
}

TEST(Exercise, StepDrawFollowsTheInstrumentsRange) {
    struct Case {
        bool guitar;
        double r;
        int step;
    };
    const Case cases[] = {{false, 0.0, 0}, {false, 0.999, 27}, {false, 0.5, 14},
                          {true, 0.0, 2},  {true, 0.999, 21},  {true, 0.5, 12}};
    for (const Case& c : cases) {
        DrawRules rules = allBands();
        rules.guitar = c.guitar;
        EXPECT_EQ(drawNote(rules, scripted({c.r, 0.9})).step, c.step) << c.r;
    }
}

TEST(Exercise, UncheckedBandsAreDrawnAgain) {
    DrawRules rules;
    rules.bandChecked[3] = true;  // steps 15 to 18 only
    // 0.0 -> step 0 (band 0, redrawn), 0.6 -> step 16 (band 3).
    const WrittenNote note = drawNote(rules, scripted({0.0, 0.6, 0.9}));
    EXPECT_EQ(note.step, 16);
    EXPECT_EQ(codeOf(note), 14);

    auto random = clockSeededRandom();
    for (int i = 0; i < 500; ++i) {
        const int step = drawNote(rules, random).step;
        EXPECT_GE(step, 15);
        EXPECT_LE(step, 18);
    }
}

TEST(Exercise, SignRules) {
    // Random pairs: the step draw, then the sign draw (0.1 -> t 0, 0.3 -> t 1).
    auto stepR = [](int step, bool guitar) {
        return guitar ? (step - 2 + 0.5) / 20.0 : (step + 0.5) / 28.0;
    };
    struct Case {
        int step;
        bool guitar, sharps, flats;
        double signR;
        Sign sign;
        PitchCode code;
    };
    const Case cases[] = {
        {16, false, true, false, 0.1, Sign::Sharp, 14.5},  // C sharp
        {15, false, true, true, 0.3, Sign::Flat, 14.5},    // D flat: the same key
        {14, false, true, true, 0.1, Sign::None, 16},      // no E sharp
        {10, false, true, true, 0.1, Sign::None, 20},      // no B sharp
        {16, false, true, true, 0.3, Sign::None, 14},      // no C flat
        {13, false, true, true, 0.3, Sign::None, 17},      // no F flat
        {16, false, false, true, 0.1, Sign::None, 14},     // sharps not allowed
        {15, false, true, false, 0.3, Sign::None, 15},     // flats not allowed
        {16, false, true, true, 0.6, Sign::None, 14},      // t = 2: no sign
        {2, true, true, true, 0.1, Sign::None, 28},        // C6 sharp is off the neck
        {21, true, true, true, 0.3, Sign::None, 9},        // E3 flat is off the neck
        {2, false, true, true, 0.1, Sign::Sharp, 28.5},    // fine on the piano
        {3, true, true, true, 0.3, Sign::Flat, 26.5},      // B5 flat on the neck
    };
    for (const Case& c : cases) {
        DrawRules rules = allBands();
        rules.guitar = c.guitar;
        rules.sharps = c.sharps;
        rules.flats = c.flats;
        const WrittenNote note = drawNote(rules, scripted({stepR(c.step, c.guitar), c.signR}));
        EXPECT_EQ(note.step, c.step);
        EXPECT_EQ(note.sign, c.sign) << c.step << " " << c.signR;
        EXPECT_EQ(codeOf(note), c.code) << c.step << " " << c.signR;
    }
}

// In a key, a step's note is the key's; raised or lowered from there with
// the signs allowed, never to a double sign; the guitar keeps to its neck.
TEST(Exercise, SignRulesInAKey) {
    auto stepR = [](int step) { return (step + 0.5) / 28.0; };
    struct Case {
        int signs;  // of the key
        int step;
        bool sharps, flats;
        double signR;  // 0.1 raises, 0.3 lowers, 0.6 neither
        Sign sign;
        PitchCode code;
    };
    const Case cases[] = {
        {1, 6, false, false, 0.6, Sign::Sharp, 24.5},  // F5 is F sharp in G major
        {1, 6, true, true, 0.1, Sign::Sharp, 24.5},    // no F double sharp
        {1, 6, true, true, 0.3, Sign::None, 24},       // the natural lowers it
        {1, 6, true, false, 0.3, Sign::Sharp, 24.5},   // flats not allowed
        {1, 5, true, true, 0.1, Sign::Sharp, 25.5},    // G sharp beyond the key
        {-1, 10, true, true, 0.1, Sign::None, 20},     // B natural raises F major's B flat
        {-1, 10, true, true, 0.3, Sign::Flat, 19.5},   // no B double flat
        {6, 14, false, false, 0.6, Sign::Sharp, 17},   // E sharp sounds F
        {6, 14, true, true, 0.3, Sign::None, 16},      // E natural
        {-7, 16, false, false, 0.6, Sign::Flat, 13},   // C flat sounds B
        {-7, 13, true, true, 0.1, Sign::None, 17},     // F natural raises F flat
    };
    for (const Case& c : cases) {
        DrawRules rules = allBands();
        rules.key = Key{c.signs};
        rules.sharps = c.sharps;
        rules.flats = c.flats;
        const WrittenNote note = drawNote(rules, scripted({stepR(c.step), c.signR}));
        EXPECT_EQ(note, (WrittenNote{c.step, c.sign}))
            << c.signs << " " << c.step << " " << c.signR;
        EXPECT_EQ(codeOf(note), c.code) << c.signs << " " << c.step << " " << c.signR;
    }

    // C sharp major's C6 and C flat major's E3 fall off the neck: such a step
    // is drawn again.
    DrawRules guitar = allBands();
    guitar.guitar = true;
    guitar.key = Key{7};
    EXPECT_FALSE(signAllowed(guitar, 2, Sign::Sharp));
    EXPECT_EQ(drawNote(guitar, scripted({0.5 / 20.0, 1.5 / 20.0, 0.6})),
              (WrittenNote{3, Sign::Sharp}));
    guitar.key = Key{-7};
    EXPECT_FALSE(signAllowed(guitar, 21, Sign::Flat));
    guitar.flats = true;
    EXPECT_TRUE(signAllowed(guitar, 20, Sign::Flat));
}

TEST(Exercise, NoteNamesInAKeyAreTheLetterOfTheStep) {
    std::vector<double> draws;
    for (int i = 0; i < NotesPerExercise; ++i)
        draws.insert(draws.end(), {(14 + 0.5) / 28.0, 0.6});
    Exercise exercise(scripted(draws));
    DrawRules rules = allBands();
    rules.key = Key{6};
    exercise.start(rules);  // every note E sharp 4, sounding F4
    EXPECT_EQ(exercise.key(), Key{6});
    EXPECT_EQ(exercise.asked(), 17);
    EXPECT_FALSE(exercise.answerName(QStringLiteral("F")).correct);
    const Verdict verdict = exercise.answerName(QStringLiteral("E"));
    EXPECT_TRUE(verdict.correct);
    EXPECT_EQ(verdict.written, (WrittenNote{14, Sign::Sharp}));
    EXPECT_TRUE(exercise.answer(17).correct);
}

TEST(Exercise, LastVisibleCheckedBoxMustStayChecked) {
    using Flags = std::array<bool, BandCount>;
    const Flags all{true, true, true, true, true, true};
    EXPECT_TRUE(mustStayChecked({}, all));
    EXPECT_FALSE(mustStayChecked({false, false, true, false, false, false}, all));
    // A checked box that is hidden does not count.
    const Flags guitar{true, true, true, true, true, false};
    EXPECT_TRUE(mustStayChecked({false, false, false, false, false, true}, guitar));
}

TEST(Exercise, ResultText) {
    EXPECT_EQ(resultText(0), "16/16");
    EXPECT_EQ(resultText(3), "13/16");
    EXPECT_EQ(resultText(16), "0/16");
}

namespace {

// An exercise whose sixteen notes are the given pitches, in order.
Exercise exerciseOf(const std::vector<PitchCode>& pitches) {
    Exercise exercise(scripted({0.5}));
    exercise.start(allBands());
    for (int i = 0; i < NotesPerExercise; ++i)
        exercise.setPitchForTest(i, pitches[i % pitches.size()]);
    return exercise;
}

}  // namespace

TEST(Exercise, JudgesEachAnswerAgainstTheNoteAskedAndEndsTheRoundAtSixteen) {
    struct Case {
        const char* what;
        PitchCode asked;
        PitchCode given;
        bool correct;
    };
    const Case cases[] = {
        {"the same white key", 14, 14, true},
        {"the next white key", 14, 15, false},
        {"C sharp for D flat: the same key", 14.5, 14.5, true},
        {"the key an octave up", 14, 21, false},
        {"a natural for its sharp", 17.5, 17, false},
    };
    for (const Case& c : cases) {
        Exercise exercise = exerciseOf({c.asked});
        const Verdict verdict = exercise.answer(c.given);
        EXPECT_EQ(verdict.correct, c.correct) << c.what;
        EXPECT_EQ(verdict.right, c.asked) << c.what;
        EXPECT_EQ(verdict.note, 0) << c.what;
        EXPECT_FALSE(verdict.roundOver) << c.what;
        EXPECT_EQ(exercise.noteIndex(), 1) << c.what;
        EXPECT_EQ(exercise.errorCount(), c.correct ? 0 : 1) << c.what;
    }

    Exercise round = exerciseOf({3, 10, 17});
    for (int i = 0; i < NotesPerExercise; ++i) {
        const Verdict verdict = round.answer(i % 4 == 0 ? 30 : round.asked());
        EXPECT_EQ(verdict.note, i);
        EXPECT_EQ(verdict.roundOver, i == NotesPerExercise - 1);
    }
    EXPECT_TRUE(round.isOver());
    EXPECT_EQ(round.errorCount(), 4);
    EXPECT_EQ(resultText(round.errorCount()), "12/16");

    round.start(allBands());
    EXPECT_EQ(round.noteIndex(), 0);
    EXPECT_EQ(round.errorCount(), 0);
}

TEST(Exercise, NoteNamesAreJudgedByLetterWithHForB) {
    struct Case {
        PitchCode asked;
        const char* typed;
        bool correct;
    };
    const Case cases[] = {{14, "C", true},   {21, "C", true},  {14.5, "C", true}, {20, "B", true},
                          {20, "H", true},   {19, "H", false}, {14, "c", false},  {16, "D", false},
                          {15.5, "D", true}, {13, "H", true},  {14, "", false}};
    for (const Case& c : cases) {
        Exercise exercise = exerciseOf({c.asked});
        EXPECT_EQ(exercise.answerName(QString::fromUtf8(c.typed)).correct, c.correct)
            << c.asked << " " << c.typed;
    }
}

TEST(Exercise, AnInjectedDrawMakesTheNotes) {
    Exercise exercise(scripted({0.5}));
    int drawn = 0;
    exercise.setDraw([&drawn](const DrawRules& rules) {
        EXPECT_TRUE(rules.flats);
        Exercise::Notes notes;
        for (WrittenNote& note : notes) {
            note = {drawn, Sign::None};
            ++drawn;
        }
        return notes;
    });
    DrawRules rules = allBands();
    rules.flats = true;
    exercise.start(rules);
    EXPECT_EQ(drawn, NotesPerExercise);
    EXPECT_EQ(exercise.note(15).step, 15);
    EXPECT_EQ(exercise.asked(), codeOfStep(0));
}
