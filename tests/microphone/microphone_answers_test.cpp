// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Notes heard by the microphone answering in the program's own windows: on
// the piano as a click on the key, the key shown pressed while the note
// sounds; on the guitar as the note written an octave above; with note names
// not at all; and never a note the program itself is sounding.
#include <gtest/gtest.h>

#include "answeringwindows.h"

namespace {

// MIDI notes and the pitch codes they stand for.
constexpr int MiddleC = 60, A3 = 57;
constexpr PitchCode MiddleCCode = 14, A4Code = 19;

class MicrophoneAnswering : public ::testing::Test, protected AnsweringWindows {
protected:
    MicrophoneAnswering() : AnsweringWindows([this] { return now; }) {}
    // When each note is heard, as the test sets it.
    qint64 now = 1000;
};

TEST_F(MicrophoneAnswering, APianoNoteAnswersAsItsKeyHeldWhileItSounds) {
    ask(MiddleCCode);
    answers.noteBegan(MiddleC);
    EXPECT_EQ(form.noteIndex(), 1);
    EXPECT_EQ(form.errorCount(), 0);
    EXPECT_TRUE(keyboard()->keyOf(MiddleCCode)->isDown());
    answers.noteEnded(MiddleC);
    EXPECT_FALSE(keyboard()->keyOf(MiddleCCode)->isDown());
}

TEST_F(MicrophoneAnswering, AGuitarNoteAnswersAsTheNoteWrittenAnOctaveAbove) {
    form.options().chooseInstrument(Instrument::Guitar);
    ask(A4Code);
    answers.noteBegan(A3);
    EXPECT_EQ(form.noteIndex(), 1);
    EXPECT_EQ(form.errorCount(), 0);
}

TEST_F(MicrophoneAnswering, NoteNamesTakeNoAnswerFromTheMicrophone) {
    form.options().chooseInstrument(Instrument::NoteNames);
    answers.noteBegan(MiddleC);
    EXPECT_EQ(form.noteIndex(), 0);
}

TEST_F(MicrophoneAnswering, TheProgramsOwnNotesAndTheirOctavesAreNoAnswerTillTheyHaveRungOut) {
    ask(MiddleCCode);
    answers.ownNoteSent(MiddleC - 12, true);
    answers.noteBegan(MiddleC);
    answers.ownNoteSent(MiddleC - 12, false);
    now += OwnSound::RingMs - 1;
    answers.noteBegan(MiddleC);
    EXPECT_EQ(form.noteIndex(), 0);
    now += 1;
    answers.noteBegan(MiddleC);
    EXPECT_EQ(form.noteIndex(), 1);
}

}  // namespace
