// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "pitch.h"

// Codes count white keys, with C4 at 14, so code % 7 gives the letter: E and B take no sharp, and
// C and F take no flat.
TEST(Pitch, SignsFallOnlyOnLettersThatTakeThem) {
    // Letters by code mod 7: C D E F G A B.
    const bool sharp[] = {true, true, false, true, true, true, false};
    const bool flat[] = {false, true, true, false, true, true, true};
    for (int code = 3; code <= 30; ++code) {
        EXPECT_EQ(letterTakesSharp(code), sharp[code % 7]) << code;
        EXPECT_EQ(letterTakesFlat(code), flat[code % 7]) << code;
    }
}

// A sharp on one letter and a flat on the next name the same black key, which isBlackKey marks by
// a half code.
TEST(Pitch, SharpOfOneStepIsFlatOfTheNext) {
    for (int code = 3; code < 30; ++code) {
        if (letterTakesSharp(code)) {
            EXPECT_TRUE(letterTakesFlat(code + 1)) << code;
        }
    }
    EXPECT_FALSE(isBlackKey(14));
    EXPECT_TRUE(isBlackKey(14.5));
}

// A code rises by one per white key and by a half for a black key: 60 is 14, 61 is 14.5 and 36 is
// 0, so MIDI 0 lands at -21.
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
