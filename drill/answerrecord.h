// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include "exercise.h"
#include "staff.h"
#include "writtennote.h"

// One answer as the learner gave it: what was asked, what came back, and how
// long the note took to read. Small, so that a long history fits in memory.
struct AnswerRecord {
    qint64 timeMs = 0;     // when it was given: UTC milliseconds since the epoch
    qint32 readingMs = 0;  // from the note becoming the one asked to the answer
    PitchCode asked = 0;
    Sign askedSign = Sign::None;  // the asked pitch's sign as written (E♯ as F)
    // A pitch from the piano, the neck or a MIDI keyboard; with note names the
    // typed character instead (typed != 0).
    PitchCode answered = 0;
    char32_t typed = 0;
    bool correct = false;
    Instrument instrument = Instrument::Piano;
    ClefMode clef = ClefMode::Both;
    // The note's place in its round, 0 to 15; -1 where it is not known (an
    // answer read back from the history file outside a round found there).
    qint8 noteIndex = -1;
};

// A million answers, years of practice, fit in 48 MB.
static_assert(sizeof(AnswerRecord) <= 48);
