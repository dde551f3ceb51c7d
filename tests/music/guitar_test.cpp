// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitar.h"

#include <gtest/gtest.h>

#include "pitch.h"

namespace {

struct ChordCase {
    const char* name;
    const char* fingering;  // as in ackord.dat
    std::vector<int> notes;
};

const ChordCase ChordCases[] = {
    {"A", "2x02220", {45, 52, 57, 61, 64}},
    {"E", "1022100", {40, 47, 52, 56, 59, 64}},
    {"D", "3xx0232", {50, 57, 62, 66}},
    {"C", "2x32010", {48, 52, 55, 60, 64}},
    {"G", "1320003", {43, 47, 50, 55, 59, 67}},
    {"F with the top fret", "1133211", {41, 48, 53, 57, 60, 65}},
    {"all muted", "1xxxxxx", {}},
    {"unknown marks sound not", "1?02-20", {45, 52, 61, 64}},
    {"highest fret", "1888888", {48, 53, 58, 63, 67, 72}},
    {"short text", "2x0", {45}},
};

TEST(GuitarChord, StrumSoundsTheHeldStringsFromTheLowest) {
    for (const ChordCase& c : ChordCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(strumNotes(fingeringOfChord(QString::fromLatin1(c.fingering))), c.notes);
    }
}

// The open strings and frets of a chord agree with the neck of the guitar
// mode, which writes its notes an octave above their sound.
TEST(GuitarChord, FretsSoundAsTheNeckWritesThem) {
    for (int fret = 0; fret <= FretCount; ++fret) {
        for (int string = 0; string < StringCount; ++string) {
            GuitarFingering single;
            single[string] = fret;
            SCOPED_TRACE(testing::Message() << "fret " << fret << " string " << string + 1);
            EXPECT_EQ(strumNotes(single),
                      std::vector{guitarSoundingNote(midiNoteOfPitch(FretPitch[fret][string]))});
        }
    }
}

}  // namespace
