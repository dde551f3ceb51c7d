// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <functional>

#include "key.h"
#include "readingclock.h"
#include "writtennote.h"

inline constexpr int NotesPerExercise = 16;
inline constexpr int BandCount = 6;

// The six pitch bands that the boxes beside the staff select, by staff step.
struct Band {
    int firstStep, lastStep;
};
inline constexpr std::array<Band, BandCount> Bands = {
    {{0, 5}, {6, 9}, {10, 14}, {15, 18}, {19, 23}, {24, 27}}};

int bandOfStep(int step);

// Uniform random numbers in [0, 1).
using RandomSource = std::function<double()>;
RandomSource clockSeededRandom();

struct DrawRules {
    Key key;
    bool guitar = false;
    bool sharps = false;
    bool flats = false;
    std::array<bool, BandCount> bandChecked{};
};

// The steps an exercise is drawn from: the instrument's range.
struct StepRange {
    int first, last;
};
StepRange drawnSteps(bool guitar);

// Whether a note at the step may sound with the sign (its letter's, as in
// codeOf): the key's note always, the note raised or lowered from it where
// sharps or flats are allowed, and never one that would fall off the guitar's
// neck.
bool signAllowed(const DrawRules& rules, int step, Sign sign);

// One note of an exercise: a step from a checked band of the instrument's
// range, as the key has it or, where it is allowed, raised or lowered.
WrittenNote drawNote(const DrawRules& rules, const RandomSource& random);

// A band box may not leave every visible box unchecked.
bool mustStayChecked(const std::array<bool, BandCount>& checked,
                     const std::array<bool, BandCount>& visible);

// The result box's text: "13/16".
QString resultText(int errorCount);

// What an answer came to.
struct Verdict {
    bool correct = false;
    PitchCode right = 0;     // the pitch that was asked
    int note = 0;            // which of the sixteen notes was answered
    bool roundOver = false;  // it was the sixteenth
    qint64 readingMs = 0;    // how long the note was read before the answer
    WrittenNote written;     // the note asked as it stands on the staff
};

// One exercise: sixteen notes asked from left to right, each answered once.
// Every way of answering judges here, and each answer's reading time is
// measured from the moment its note became the one asked.
class Exercise {
public:
    // Draws the sixteen notes of an exercise by the rules; without one, each
    // note is the even draw of drawNote.
    using Notes = std::array<WrittenNote, NotesPerExercise>;
    using Draw = std::function<Notes(const DrawRules&)>;

    explicit Exercise(RandomSource random, MsClock clock = steadyMsClock());

    // Sixteen new notes; the first is asked.
    void start(const DrawRules& rules);
    void setDraw(Draw draw);
    // The random numbers the notes are drawn with.
    const RandomSource& random() const { return m_random; }

    const WrittenNote& note(int i) const { return m_notes[i]; }
    // The key the notes are read in.
    Key key() const { return m_key; }
    PitchCode pitchOf(int i) const { return codeOf(m_notes[i]); }
    PitchCode asked() const { return pitchOf(m_noteIndex); }
    qint16 noteIndex() const { return m_noteIndex; }
    qint16 errorCount() const { return m_errorCount; }
    bool isOver() const { return m_noteIndex >= NotesPerExercise; }

    // A key or a fret of this pitch given for the note asked.
    Verdict answer(PitchCode given);
    // A typed note name (upper case, H for B) for the note asked: the letter
    // of its step, whatever sign the key or an accidental gives it.
    Verdict answerName(const QString& name);

    // While the main window is hidden, or a box or the menu is open, nothing
    // is read.
    void pauseReading(ReadingPause reason) { m_reading.pause(reason); }
    void resumeReading(ReadingPause reason) { m_reading.resume(reason); }

    // For tests: the pitch a note of this exercise asks, as it is spelled.
    void setPitchForTest(int note, PitchCode code) { m_notes[note] = spelledNote(code); }

private:
    Verdict record(bool correct);

    RandomSource m_random;
    Draw m_draw;
    Key m_key;
    Notes m_notes{};
    qint16 m_noteIndex = 0;
    qint16 m_errorCount = 0;
    ReadingClock m_reading;
};
