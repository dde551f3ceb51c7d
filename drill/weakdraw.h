// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <span>

#include "answerrecord.h"
#include "exercise.h"

// Weak-note practice. An exercise is drawn by the usual rules (the
// instrument's range, the checked bands, the allowed signs) and holds only
// notes the usual draw could give, but the notes the learner misses or reads
// slowly come more often, and a note missed in the round just played comes
// back in the next one. The weak notes fill at most half of a round; the
// other notes are the usual draw, so that a round keeps most of the range.

// A note named right this many times in a row since its last miss is learned
// again; read this many times in a row in the usual time, it is no longer slow.
inline constexpr int LearnedAfter = 3;
// The most notes of a round that are weak ones.
inline constexpr int MostWeakNotes = NotesPerExercise / 2;

// How much each pitch, spelled as written (step and sign), wants practice: 0 for none, up
// to 1 for a note missed at every recent ask. Recent answers weigh more; the
// misses of a learned note and the slowness of a note read in time again no
// longer count.
class NoteWeakness {
public:
    NoteWeakness() = default;
    // From the answers in the order they were given.
    explicit NoteWeakness(std::span<const AnswerRecord> answers);

    double of(WrittenNote note) const;

private:
    std::array<double, PlaceCount> m_score{};  // by place number
};

// The sixteen notes of a new exercise. `answers` are the answers so far in
// the order they were given, the saved ones first; the notes missed since the
// latest first note of a round (noteIndex 0) each come back at a random place.
std::array<WrittenNote, NotesPerExercise> drawWeakExercise(const DrawRules& rules,
                                                           std::span<const AnswerRecord> answers,
                                                           const RandomSource& random);
