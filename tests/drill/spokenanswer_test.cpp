// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "round.h"
#include "translation.h"

// What a screen reader says after an answer: the note asked by its letter
// with note names, by its pitch as it sounds with the other instruments
// (spelled as it was asked), then the next note's place or, after the
// sixteenth, the result.
TEST(SpokenAnswer, VerdictRightNoteAndWhereTheRoundStands) {
    const struct {
        const char* language;
        bool correct;
        Instrument instrument;
        PitchCode asked;
        Sign sign;
        int note, errors;
        const char* said;
    } cases[] = {
        {"sv", true, Instrument::Piano, 24.5, Sign::Sharp, 2, 1, "Rätt. Ton 4 av 16."},
        {"sv", false, Instrument::NoteNames, 16, Sign::None, 2, 1,
         "Fel, rätt svar är E. Ton 4 av 16."},
        {"sv", false, Instrument::Piano, 24.5, Sign::Sharp, 2, 1,
         "Fel, rätt svar är F♯5. Ton 4 av 16."},
        {"sv", false, Instrument::Guitar, 24.5, Sign::Flat, 0, 1,
         "Fel, rätt svar är G♭5. Ton 2 av 16."},
        // A sharp the staff does not write (a key's signature) sounds all the same.
        {"sv", false, Instrument::Piano, 24.5, Sign::None, 14, 3,
         "Fel, rätt svar är F♯5. Ton 16 av 16."},
        {"sv", true, Instrument::Piano, 14, Sign::None, 15, 6, "Rätt. Resultat: 10 av 16."},
        {"sv", false, Instrument::Piano, 14, Sign::None, 15, 16,
         "Fel, rätt svar är C4. Resultat: 0 av 16."},
        {"en", false, Instrument::NoteNames, 16, Sign::None, 2, 1,
         "Wrong, the correct answer is E. Note 4 of 16."},
        {"en", true, Instrument::Piano, 14, Sign::None, 15, 6, "Correct. Result: 10 of 16."},
    };
    for (const auto& c : cases) {
        const ProgramTranslation translation(QString::fromLatin1(c.language));
        ASSERT_TRUE(translation.isLoaded()) << c.language;
        AnswerRecord answer;
        answer.correct = c.correct;
        answer.instrument = c.instrument;
        answer.asked = c.asked;
        answer.askedSign = c.sign;
        answer.noteIndex = qint8(c.note);
        EXPECT_EQ(spokenAnswer(answer, c.errors), QString::fromUtf8(c.said)) << c.said;
    }
}
