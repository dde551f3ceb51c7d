// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "round.h"

#include <QCoreApplication>

Round::Round(const Options& options, RandomSource random, MsClock readingClock, MsClock wallClock)
    : m_options(options),
      m_exercise(std::move(random), std::move(readingClock)),
      m_wallClock(std::move(wallClock)) {}

void Round::start() {
    m_exercise.start(m_options.drawRules());
    m_states.fill(NoteState::Open);
    emit started();
}

void Round::answer(PitchCode given, const Reaction& react) {
    // A round that has ended asks nothing until the next one begins.
    if (m_exercise.isOver())
        return;
    // A pitch answer records no typed character.
    judged(m_exercise.answer(given), given, 0, react);
}

void Round::answerName(const QString& typed, const QString& shown, const Reaction& react) {
    if (m_exercise.isOver())
        return;
    // Judged by the text the box shows; the typed text's first code point is recorded, or 0 when
    // it is empty, and no pitch is given.
    judged(m_exercise.answerName(shown), 0, typed.toUcs4().value(0), react);
}

// Order matters: the reaction first, then answerRecorded while the note's state is still Open,
// then its state, noteJudged and, on the last note, finished.
void Round::judged(const Verdict& verdict, PitchCode given, char32_t typed, const Reaction& react) {
    if (react)
        react(verdict);

    AnswerRecord record;
    record.timeMs = m_wallClock();
    // Reading time and note index are narrowed to the record's field widths.
    record.readingMs = qint32(verdict.readingMs);
    record.asked = verdict.right;
    // The sign stored is the one the note sounds with, so spokenAnswer can spell the pitch.
    record.askedSign = soundingNote(verdict.written).sign;
    record.answered = given;
    record.typed = typed;
    record.correct = verdict.correct;
    record.instrument = m_options.instrument();
    record.clef = m_options.clef();
    record.noteIndex = qint8(verdict.note);
    emit answerRecorded(record);

    m_states[verdict.note] = verdict.correct ? NoteState::Right : NoteState::Wrong;
    emit noteJudged(verdict);
    if (verdict.roundOver)
        emit finished(m_exercise.errorCount());
}

QString spokenAnswer(const AnswerRecord& answer, int errorCount) {
    QString said;
    if (answer.correct) {
        said = QCoreApplication::translate("Round", "Rätt.");
    } else {
        // With note names only the letter is said; otherwise the pitch is spelled with the
        // recorded sign.
        const QString right = answer.instrument == Instrument::NoteNames
                                  ? NoteLetter(answer.asked)
                                  : spokenPitchName(spelledNote(answer.asked, answer.askedSign));
        said = QCoreApplication::translate("Round", "Fel, rätt svar är %1.").arg(right);
    }
    // next is the zero-based index of the note now asked, spoken one-based: noteIndex 2 gives next
    // 3 and "Ton 4 av 16"; noteIndex 15 gives 16, not below NotesPerExercise, so the result is
    // spoken instead.
    const int next = answer.noteIndex + 1;
    if (next < NotesPerExercise)
        return said + QLatin1Char(' ') +
               QCoreApplication::translate("Round", "Ton %1 av %2.")
                   .arg(next + 1)
                   .arg(NotesPerExercise);
    return said + QLatin1Char(' ') +
           QCoreApplication::translate("Round", "Resultat: %1 av %2.")
               .arg(NotesPerExercise - errorCount)
               .arg(NotesPerExercise);
}
