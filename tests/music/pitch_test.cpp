// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "pitch.h"

TEST(Pitch, LandmarkStepsGiveTheirCodeAndLetter) {
    struct Case {
        int step;
        PitchCode code;
        const char* letter;
    };
    const Case cases[] = {{0, 30, "E"},  {4, 26, "A"}, {6, 24, "F"}, {14, 16, "E"}, {16, 14, "C"},
                          {18, 12, "A"}, {26, 4, "G"}, {27, 3, "F"}, {20, 10, "F"}, {10, 20, "B"}};
    for (const Case& c : cases) {
        EXPECT_EQ(codeOfStep(c.step), c.code) << c.step;
        EXPECT_EQ(stepOfCode(int(c.code)), c.step) << c.step;
        EXPECT_EQ(NoteLetter(c.code), QString(c.letter)) << c.step;
    }
}

TEST(Pitch, SignsFallOnlyOnLettersThatTakeThem) {
    // Letters by code mod 7: C D E F G A B.
    const bool sharp[] = {true, true, false, true, true, true, false};
    const bool flat[] = {false, true, true, false, true, true, true};
    for (int code = 3; code <= 30; ++code) {
        EXPECT_EQ(letterTakesSharp(code), sharp[code % 7]) << code;
        EXPECT_EQ(letterTakesFlat(code), flat[code % 7]) << code;
    }
}

TEST(Pitch, SharpOfOneStepIsFlatOfTheNext) {
    for (int code = 3; code < 30; ++code) {
        if (letterTakesSharp(code)) {
            EXPECT_TRUE(letterTakesFlat(code + 1)) << code;
        }
    }
    EXPECT_FALSE(isBlackKey(14));
    EXPECT_TRUE(isBlackKey(14.5));
}

TEST(Pitch, MidiNotesMapToCodesAndBack) {
    struct Case {
        int note;
        PitchCode code;
    };
    const Case cases[] = {{60, 14},  {61, 14.5}, {69, 19}, {70, 19.5}, {71, 20}, {72, 21},
                          {41, 3},   {42, 3.5},  {88, 30}, {36, 0},    {35, -1}, {0, -21},
                          {127, 53}, {64, 16},   {65, 17}, {66, 17.5}, {40, 2},  {52, 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(pitchOfMidiNote(c.note), c.code) << c.note;
        EXPECT_EQ(midiNoteOfPitch(c.code), c.note) << c.note;
    }
    for (int note = 0; note < 128; ++note)
        EXPECT_EQ(midiNoteOfPitch(pitchOfMidiNote(note)), note) << note;
}

TEST(Pitch, NamesAreScientificWithTheWrittenSign) {
    struct Case {
        PitchCode code;
        Sign written;
        const char* name;
    };
    const Case cases[] = {
        {14, Sign::None, "C4"},    {3, Sign::None, "F2"},     {30, Sign::None, "E6"},
        {20, Sign::None, "B4"},    {13, Sign::None, "B3"},    {14.5, Sign::Sharp, "C#4"},
        {14.5, Sign::Flat, "Db4"}, {14.5, Sign::None, "C#4"}, {10.5, Sign::Sharp, "F#3"},
        {5.5, Sign::Flat, "Bb2"},  {0, Sign::None, "C2"}};
    for (const Case& c : cases)
        EXPECT_EQ(pitchName(c.code, c.written), QString::fromLatin1(c.name)) << c.code;
}

TEST(Pitch, SpokenNamesUseTheSignsAndNameAnUnwrittenBlackKeyBothWays) {
    struct Case {
        PitchCode code;
        Sign written;
        const char* name;
    };
    const Case cases[] = {{14, Sign::None, "C4"},        {14.5, Sign::None, "C♯4/D♭4"},
                          {14.5, Sign::Sharp, "C♯4"},    {14.5, Sign::Flat, "D♭4"},
                          {5.5, Sign::Flat, "B♭2"},      {10.5, Sign::None, "F♯3/G♭3"},
                          {29.5, Sign::None, "D♯6/E♭6"}, {19, Sign::None, "A4"}};
    for (const Case& c : cases)
        EXPECT_EQ(spokenPitchName(c.code, c.written), QString::fromUtf8(c.name)) << c.code;
}
