// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QStringList>

#include "key.h"

namespace {

// Steps count down as pitch rises, so C4Step - letter gives C4 at step 16 up to B4 at step 10.
constexpr int C4Step = 16;  // the steps of C4 to B4 count down from here

// Joins the names with spaces so that a whole row compares as one string.
QString names(const std::vector<WrittenNote>& notes) {
    QStringList list;
    for (const WrittenNote note : notes)
        list << pitchName(note);
    return list.join(u' ');
}

// Dereferences the result without a check, so name must be one that parsePitchName reads.
WrittenNote note(const char* name) {
    return *parsePitchName(name);
}

}  // namespace

// Menu indices 0 to 7 hold 0 to 7 sharps, and 8 to 14 hold 1 to 7 flats; indexOfKey must invert
// keyAt at each index. The & in a caption marks its Qt keyboard shortcut.
TEST(Key, EveryKeyInMenuOrder) {
    const int signs[KeyCount] = {0, 1, 2, 3, 4, 5, 6, 7, -1, -2, -3, -4, -5, -6, -7};
    for (int index = 0; index < KeyCount; ++index) {
        EXPECT_EQ(keyAt(index), Key{signs[index]}) << index;
        EXPECT_EQ(indexOfKey(keyAt(index)), index);
    }
    EXPECT_EQ(keyCaption(Key{0}), QStringLiteral("&C-dur / a-moll"));
    EXPECT_EQ(keyCaption(Key{-7}), QStringLiteral("Cess-dur / ass-moll"));
}

// The notes C4 to B4 as each key has them, and the keys they sound: a sharp on
// E or B and a flat on C or F sound the white key beside.
TEST(Key, EveryStepSoundsItsPitchInTheKey) {
    struct Case {
        int signs;
        const char* written;
        std::array<int, 7> midi;
    };
    const Case cases[] = {
        {0, "C4 D4 E4 F4 G4 A4 B4", {60, 62, 64, 65, 67, 69, 71}},
        {1, "C4 D4 E4 F#4 G4 A4 B4", {60, 62, 64, 66, 67, 69, 71}},
        {2, "C#4 D4 E4 F#4 G4 A4 B4", {61, 62, 64, 66, 67, 69, 71}},
        {3, "C#4 D4 E4 F#4 G#4 A4 B4", {61, 62, 64, 66, 68, 69, 71}},
        {4, "C#4 D#4 E4 F#4 G#4 A4 B4", {61, 63, 64, 66, 68, 69, 71}},
        {5, "C#4 D#4 E4 F#4 G#4 A#4 B4", {61, 63, 64, 66, 68, 70, 71}},
        {6, "C#4 D#4 E#4 F#4 G#4 A#4 B4", {61, 63, 65, 66, 68, 70, 71}},
        {7, "C#4 D#4 E#4 F#4 G#4 A#4 B#4", {61, 63, 65, 66, 68, 70, 72}},
        {-1, "C4 D4 E4 F4 G4 A4 Bb4", {60, 62, 64, 65, 67, 69, 70}},
        {-2, "C4 D4 Eb4 F4 G4 A4 Bb4", {60, 62, 63, 65, 67, 69, 70}},
        {-3, "C4 D4 Eb4 F4 G4 Ab4 Bb4", {60, 62, 63, 65, 67, 68, 70}},
        {-4, "C4 Db4 Eb4 F4 G4 Ab4 Bb4", {60, 61, 63, 65, 67, 68, 70}},
        {-5, "C4 Db4 Eb4 F4 Gb4 Ab4 Bb4", {60, 61, 63, 65, 66, 68, 70}},
        {-6, "Cb4 Db4 Eb4 F4 Gb4 Ab4 Bb4", {59, 61, 63, 65, 66, 68, 70}},
        {-7, "Cb4 Db4 Eb4 Fb4 Gb4 Ab4 Bb4", {59, 61, 63, 64, 66, 68, 70}},
    };
    // Each key is checked for both its spelling and its MIDI notes: with six flats, Cb4 sounds 59,
    // the B below middle C.
    for (const Case& c : cases) {
        std::vector<WrittenNote> notes;
        for (int letter = 0; letter < 7; ++letter)
            notes.push_back(noteInKey(Key{c.signs}, C4Step - letter));
        EXPECT_EQ(names(notes), QString::fromLatin1(c.written)) << c.signs;
        for (int letter = 0; letter < 7; ++letter)
            EXPECT_EQ(midiNoteOfPitch(codeOf(notes[size_t(letter)])), c.midi[size_t(letter)])
                << c.signs << ' ' << letter;
    }
}

// The naturals have codes E4 16, B3 13, C5 21 and F4 17. A sharp on E or B, or a flat on C or F,
// moves a whole code to the next white key, so E♯4 is 17, like F4. soundingNote respells such a
// note as that white key and leaves F♯4 alone, while spokenPitchName keeps the ♯ or ♭.
TEST(Key, NotesBeyondTheKeySoundAsTheWhiteKeyBeside) {
    const WrittenNote eSharp{stepOfCode(16), Sign::Sharp};  // E4
    const WrittenNote bSharp{stepOfCode(13), Sign::Sharp};  // B3
    const WrittenNote cFlat{stepOfCode(21), Sign::Flat};    // C5
    const WrittenNote fFlat{stepOfCode(17), Sign::Flat};    // F4
    EXPECT_EQ(codeOf(eSharp), 17);
    EXPECT_EQ(codeOf(bSharp), 14);
    EXPECT_EQ(codeOf(cFlat), 20);
    EXPECT_EQ(codeOf(fFlat), 16);
    EXPECT_EQ(soundingNote(eSharp), note("F4"));
    EXPECT_EQ(soundingNote(bSharp), note("C4"));
    EXPECT_EQ(soundingNote(cFlat), note("B4"));
    EXPECT_EQ(soundingNote(note("F#4")), note("F#4"));
    EXPECT_EQ(spokenPitchName(eSharp), QStringLiteral("E♯4"));
    EXPECT_EQ(spokenPitchName(cFlat), QStringLiteral("C♭5"));
}

// Sharps go in the order F C G D A E B and flats in the reverse, one place per sign. Bass sits two
// octaves below treble and alto one octave below; tenor matches alto except that its sharp F and G
// sit an octave lower.
TEST(Key, SignaturePlacesByClef) {
    struct Case {
        int signs;
        Clef clef;
        const char* places;
    };
    const Case cases[] = {
        {0, Clef::Treble, ""},
        {1, Clef::Treble, "F5"},
        {7, Clef::Treble, "F5 C5 G5 D5 A4 E5 B4"},
        {-7, Clef::Treble, "B4 E5 A4 D5 G4 C5 F4"},
        {7, Clef::Bass, "F3 C3 G3 D3 A2 E3 B2"},
        {-7, Clef::Bass, "B2 E3 A2 D3 G2 C3 F2"},
        {7, Clef::Alto, "F4 C4 G4 D4 A3 E4 B3"},
        {-7, Clef::Alto, "B3 E4 A3 D4 G3 C4 F3"},
        {7, Clef::Tenor, "F3 C4 G3 D4 A3 E4 B3"},
        {-7, Clef::Tenor, "B3 E4 A3 D4 G3 C4 F3"},
        {2, Clef::Tenor, "F3 C4"},
        {-3, Clef::Bass, "B2 E3 A2"},
    };
    for (const Case& c : cases) {
        std::vector<WrittenNote> notes;
        for (int step : signatureSteps(Key{c.signs}, c.clef))
            notes.push_back({step});
        EXPECT_EQ(names(notes), QString::fromLatin1(c.places)) << c.signs << int(c.clef);
    }
    // ClefMode::Both yields treble and then bass.
    EXPECT_EQ(clefsOf(ClefMode::Both), (std::vector{Clef::Treble, Clef::Bass}));
    EXPECT_EQ(clefsOf(ClefMode::Tenor), std::vector{Clef::Tenor});
}

// Raised and lowered half a step from the key, never to a double sign.
TEST(Key, AccidentalsBeyondTheKey) {
    // Raising or lowering starts from the step's note in the key: with one sharp, F4 is F♯4, so
    // lowering gives F4 and raising gives no note.
    struct Case {
        int signs;
        const char* step;  // the natural on the step
        const char* raised;
        const char* lowered;  // "" where there is none
    };
    const Case cases[] = {
        {0, "C4", "C#4", ""}, {0, "E4", "", "Eb4"}, {0, "D4", "D#4", "Db4"},  {1, "F4", "", "F4"},
        {1, "C4", "C#4", ""}, {-1, "B4", "B4", ""}, {-1, "A4", "A#4", "Ab4"}, {6, "E4", "", "E4"},
        {7, "B4", "", "B4"},  {-7, "F4", "F4", ""}, {-7, "C4", "C4", ""},     {-2, "E4", "E4", ""},
    };
    // Turns no note into an empty string, so that it compares equal to an empty expected name.
    auto name = [](std::optional<WrittenNote> n) { return n ? pitchName(*n) : QString(); };
    for (const Case& c : cases) {
        // Only the step of the parsed natural is used, and the key supplies the sign.
        const int step = note(c.step).step;
        EXPECT_EQ(name(raisedInKey(Key{c.signs}, step)), QString::fromLatin1(c.raised))
            << c.signs << c.step;
        EXPECT_EQ(name(loweredInKey(Key{c.signs}, step)), QString::fromLatin1(c.lowered))
            << c.signs << c.step;
    }
}

// The signs written in bars of four: "-" for none, "n" for a natural.
TEST(Key, AccidentalsWrittenSoThatNoNoteReadsOtherwise) {
    // In bars of four notes, a sign is written where a note differs from what the key and the
    // earlier signs on that step in the bar imply. Another octave is another step, and the bar
    // line clears the earlier signs: in the bar-line case, F#5 in the second bar needs no sharp.
    struct Case {
        const char* what;
        int signs;
        std::vector<const char*> notes;
        const char* written;
    };
    const Case cases[] = {
        {"the key's notes need no sign", 1, {"F#5", "G4", "F#4", "C5"}, "----"},
        {"a natural where the key raises", 1, {"F5", "G4", "A4", "B4"}, "n---"},
        {"the key's sign again after a natural", 1, {"F5", "F#5", "F#5", "F5"}, "n#-n"},
        {"a natural repeated", 1, {"F4", "A4", "F4", "B4"}, "n-n-"},
        {"another octave is another step", 1, {"F5", "F#4", "G4", "A4"}, "n---"},
        {"the bar line ends it", 1, {"G4", "A4", "B4", "F5", "F#5", "F#5", "G4", "A4"}, "---n----"},
        {"a sharp, then the natural taken back", 2, {"G#4", "G4", "G4", "C#5"}, "#n--"},
        {"a natural where the key lowers", -2, {"B4", "Bb4", "E4", "Eb4"}, "nbnb"},
        {"a flat beyond the key", -1, {"Ab4", "A4", "Bb4", "B4"}, "bn-n"},
        {"E sharp needs no sign in F sharp major", 6, {"E#4", "E4", "E#4", "A#4"}, "-n#-"},
        {"C major writes each sign on its own note", 0, {"F#4", "F4", "F#4", "Bb4"}, "#-#b"},
    };
    for (const Case& c : cases) {
        std::vector<WrittenNote> notes;
        for (const char* name : c.notes) {
            // E♯ is no name parsePitchName reads.
            const QByteArrayView n(name);
            // C4Step - 2 is the step of E4, so the sharp is put on it directly.
            notes.push_back(n == "E#4" ? WrittenNote{C4Step - 2, Sign::Sharp} : note(name));
        }
        QString written;
        // None, Sharp and Flat map to -, # and b, and any other Accidental prints as n.
        for (const Accidental a : accidentalsOf(Key{c.signs}, notes, 4))
            written += a == Accidental::None    ? u'-'
                       : a == Accidental::Sharp ? u'#'
                       : a == Accidental::Flat  ? u'b'
                                                : u'n';
        EXPECT_EQ(written, QString::fromLatin1(c.written)) << c.what;
    }
}
