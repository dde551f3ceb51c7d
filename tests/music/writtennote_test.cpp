// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>

#include "writtennote.h"

namespace {

constexpr std::optional<int> NoNote;
constexpr int OffStaff = -1;

}  // namespace

TEST(WrittenNote, StepsSignsPitchesNamesAndPlaces) {
    struct Case {
        PitchCode code;
        Sign sign;
        std::optional<int> step;  // of the note written with the sign, if there is one
        const char* name;         // as spelled with the sign; nullptr: not checked
        const char* spoken;
        const char* key;  // the code read out as a key
        int place;
    };
    const Case cases[] = {
        // The landmarks of the staff.
        {30, Sign::None, 0, "E6", "E6", "E6", 82},
        {26, Sign::None, 4, "A5", "A5", "A5", 70},
        {24, Sign::None, 6, "F5", "F5", "F5", 64},
        {20, Sign::None, 10, "B4", "B4", "B4", 52},
        {19, Sign::None, 11, "A4", "A4", "A4", 49},
        {18, Sign::None, 12, "G4", "G4", "G4", 46},
        {17, Sign::None, 13, "F4", "F4", "F4", 43},
        {16, Sign::None, 14, "E4", "E4", "E4", 40},
        {14, Sign::None, 16, "C4", "C4", "C4", 34},
        {13, Sign::None, 17, "B3", "B3", "B3", 31},
        {12, Sign::None, 18, "A3", "A3", "A3", 28},
        {10, Sign::None, 20, "F3", "F3", "F3", 22},
        {4, Sign::None, 26, "G2", "G2", "G2", 4},
        {3, Sign::None, 27, "F2", "F2", "F2", 1},
        // A sharp stands on the step below its code, a flat on the step above;
        // on each step the flat, the natural and the sharp rise in turn.
        {14.5, Sign::Sharp, 16, "C#4", "C♯4", "C♯4/D♭4", 35},
        {14.5, Sign::Flat, 15, "Db4", "D♭4", "C♯4/D♭4", 36},
        {17.5, Sign::Sharp, 13, "F#4", "F♯4", "F♯4/G♭4", 44},
        {17.5, Sign::Flat, 12, "Gb4", "G♭4", "F♯4/G♭4", 45},
        {10.5, Sign::Sharp, 20, "F#3", "F♯3", "F♯3/G♭3", 23},
        {12.5, Sign::Flat, 17, "Bb3", "B♭3", "A♯3/B♭3", 30},
        {5.5, Sign::Flat, 24, "Bb2", "B♭2", "A♯2/B♭2", 9},
        {29.5, Sign::Flat, 0, "Eb6", "E♭6", "D♯6/E♭6", 81},
        {28.5, Sign::Sharp, 2, "C#6", "C♯6", "C♯6/D♭6", 77},
        // A black key needs its sign to be written; without one it is spelled
        // as its sharp. A white key is spelled as its natural whatever the sign.
        {14.5, Sign::None, NoNote, "C#4", "C♯4", "C♯4/D♭4", OffStaff},
        {10.5, Sign::None, NoNote, "F#3", "F♯3", "F♯3/G♭3", OffStaff},
        {12.5, Sign::None, NoNote, "A#3", "A♯3", "A♯3/B♭3", OffStaff},
        {5.5, Sign::None, NoNote, "A#2", "A♯2", "A♯2/B♭2", OffStaff},
        {29.5, Sign::None, NoNote, "D#6", "D♯6", "D♯6/E♭6", OffStaff},
        {19, Sign::Flat, NoNote, "A4", "A4", "A4", OffStaff},
        // Letters that take no such sign, and a code that is no pitch.
        {13.5, Sign::Flat, NoNote, nullptr, nullptr, nullptr, OffStaff},   // C flat
        {16.5, Sign::Sharp, NoNote, nullptr, nullptr, nullptr, OffStaff},  // E sharp
        {30.5, Sign::Sharp, NoNote, nullptr, nullptr, nullptr, OffStaff},  // E6 sharp
        {2.5, Sign::Flat, NoNote, nullptr, nullptr, nullptr, OffStaff},    // F2 flat
        {14.25, Sign::None, NoNote, nullptr, nullptr, nullptr, OffStaff},
        // Beyond the staff, as far as the MIDI keys reach.
        {31, Sign::None, -1, "F6", "F6", "F6", OffStaff},
        {2, Sign::None, 28, "E2", "E2", "E2", OffStaff},
        {0, Sign::None, 30, "C2", "C2", "C2", OffStaff},
        {35, Sign::None, -5, "C7", "C7", "C7", OffStaff},
        {-1, Sign::None, 31, "B1", "B1", "B1", OffStaff},
        {-21, Sign::None, 51, "C-1", "C-1", "C-1", OffStaff},  // MIDI key 0
        {53, Sign::None, -23, "G9", "G9", "G9", OffStaff},     // MIDI key 127
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " sign " << int(c.sign));
        const std::optional<WrittenNote> written = writtenNoteOf(c.code, c.sign);
        ASSERT_EQ(written.has_value(), c.step.has_value());
        if (written) {
            EXPECT_EQ(written->step, *c.step);
            EXPECT_EQ(written->sign, c.sign);
            EXPECT_EQ(codeOf(*written), c.code);
            EXPECT_EQ(spelledNote(c.code, c.sign), *written);
            EXPECT_EQ(parsePitchName(c.name), written);
            EXPECT_EQ(isOnStaff(*written) ? placeNumber(*written) : OffStaff, c.place);
        } else {
            EXPECT_EQ(c.place, OffStaff);
        }
        if (c.place != OffStaff) {
            EXPECT_EQ(noteOfPlace(c.place), *written);
        }
        if (c.name) {
            EXPECT_EQ(pitchName(spelledNote(c.code, c.sign)).toStdString(), c.name);
            EXPECT_EQ(spokenPitchName(spelledNote(c.code, c.sign)).toStdString(), c.spoken);
            EXPECT_EQ(spokenPitchName(c.code).toStdString(), c.key);
        }
    }
    for (int n = 0; n < PlaceCount; ++n)
        EXPECT_EQ(placeNumber(noteOfPlace(n)), n) << n;
}

TEST(WrittenNote, ParseReadsWhatIsWrittenAndNothingElse) {
    for (int octave = -1; octave <= 9; ++octave)
        for (const char* name : {"C", "C#", "Db", "D", "D#", "Eb", "E", "F", "F#", "Gb", "G", "G#",
                                 "Ab", "A", "A#", "Bb", "B"}) {
            const QByteArray text = name + QByteArray::number(octave);
            const auto parsed = parsePitchName(text);
            ASSERT_TRUE(parsed) << text.toStdString();
            EXPECT_EQ(pitchName(*parsed).toLatin1(), text);
        }
    for (const char* bad : {"", "C", "c4", "H4", "E#4", "B#3", "Cb4", "Fb2", "C10", "C-2", "C#",
                            "C##4", "Cbb4", "C 4", "4C", "C4 ", "C+4"})
        EXPECT_FALSE(parsePitchName(bad)) << bad;
}
