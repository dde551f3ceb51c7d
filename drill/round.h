// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "answerrecord.h"
#include "exercise.h"
#include "options.h"

// The round beneath the main window: the exercise drawn by the options, the
// reading clock, how each note has been answered, and the record of every
// answer. Every way of answering (the piano, the neck, typed note names, a
// MIDI keyboard) comes through answer() or answerName(); the views follow
// the signals.
class Round : public QObject {
    Q_OBJECT
public:
    enum class NoteState : quint8 { Open, Right, Wrong };
    // The reading time is measured on readingClock; an answer is recorded
    // with the time on wallClock, UTC milliseconds since the epoch.
    Round(const Options& options, RandomSource random, MsClock readingClock = steadyMsClock(),
          MsClock wallClock = utcMsClock());

    Exercise& exercise() { return m_exercise; }
    const Exercise& exercise() const { return m_exercise; }
    NoteState state(int note) const { return m_states[note]; }

    // Sixteen new notes, drawn by the options as they stand; the first is asked.
    void start();

    // An instrument's own reaction to its verdict (a blink, a caption), made
    // before the answer is recorded and its note scored.
    using Reaction = std::function<void(const Verdict&)>;
    // A key, a fret or a MIDI key of this pitch given for the note asked.
    void answer(PitchCode given, const Reaction& react = {});
    // A typed character, judged as the note-name box shows it.
    void answerName(const QString& typed, const QString& shown, const Reaction& react = {});

    // While the main window is hidden or a box is open, nothing is read.
    void pauseReading(ReadingPause reason) { m_exercise.pauseReading(reason); }
    void resumeReading(ReadingPause reason) { m_exercise.resumeReading(reason); }

signals:
    // New notes drawn.
    void started();
    // Every answer, as it is given: before its note is scored.
    void answerRecorded(const AnswerRecord& record);
    // The note answered is scored; the round may be over.
    void noteJudged(const Verdict& verdict);
    // The sixteenth note was scored: the next round waits for start().
    void finished(int errorCount);

private:
    void judged(const Verdict& verdict, PitchCode given, char32_t typed, const Reaction& react);

    const Options& m_options;
    Exercise m_exercise;
    MsClock m_wallClock;
    std::array<NoteState, NotesPerExercise> m_states{};
};

// What a screen reader says after an answer: the verdict, after a miss the
// note asked (its letter with note names, else its pitch as it sounds,
// "F♯5"), and where the round stands: "Fel, rätt svar är E. Ton 4 av 16.";
// after the sixteenth answer the result, "Rätt. Resultat: 10 av 16.".
QString spokenAnswer(const AnswerRecord& answer, int errorCount);
