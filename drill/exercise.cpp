// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise.h"

#include <QTime>
#include <cmath>
#include <random>

#include "guitar.h"

int bandOfStep(int step) {
    // Returns the first band whose steps hold the given step, or -1 when none does.
    for (int band = 0; band < BandCount; ++band)
        if (step >= Bands[band].firstStep && step <= Bands[band].lastStep)
            return band;
    return -1;
}

RandomSource clockSeededRandom() {
    // The shared engine makes every copy of the returned function draw from one sequence, seeded
    // from milliseconds since midnight.
    auto engine = std::make_shared<std::mt19937>(QTime::currentTime().msecsSinceStartOfDay());
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

StepRange drawnSteps(bool guitar) {
    if (!guitar)
        return {FirstStaffStep, LastStaffStep};
    constexpr WrittenRange neck = guitarWrittenRange();
    return {stepOfCode(int(neck.highest)), stepOfCode(int(neck.lowest))};
}

bool signAllowed(const DrawRules& rules, int step, Sign sign) {
    const WrittenNote note{step, sign};
    // A note passes as the key's own note, or as its raised or lowered form when sharps or flats
    // are on; an absent form never matches.
    const bool allowed = note == noteInKey(rules.key, step) ||
                         (rules.sharps && raisedInKey(rules.key, step) == note) ||
                         (rules.flats && loweredInKey(rules.key, step) == note);
    // On the guitar, C6 sharp and E3 flat would fall off the neck.
    constexpr WrittenRange neck = guitarWrittenRange();
    return allowed &&
           (!rules.guitar || (codeOf(note) >= neck.lowest && codeOf(note) <= neck.highest));
}

namespace {
// A step of a checked band whose note in the key is on the instrument.
int drawStep(const DrawRules& rules, const RandomSource& random) {
    const StepRange range = drawnSteps(rules.guitar);
    const int count = range.last - range.first + 1;
    for (;;) {
        // random() in [0, 1) spreads over first to last: with first 10 and count 5, 0.99 gives
        // floor(14.95) = 14. The loop returns only once a step lies in a checked band and its
        // key's sign is allowed.
        const int step = int(std::floor(count * random() + range.first));
        if (rules.bandChecked[bandOfStep(step)] &&
            signAllowed(rules, step, keySignOf(rules.key, step)))
            return step;
    }
}
}  // namespace

WrittenNote drawNote(const DrawRules& rules, const RandomSource& random) {
    const int step = drawStep(rules, random);
    // The sign is drawn for every note, allowed or not.
    const int t = int(std::floor(4 * random()));
    const std::optional<WrittenNote> raised = raisedInKey(rules.key, step);
    const std::optional<WrittenNote> lowered = loweredInKey(rules.key, step);
    if (t == 0 && raised && signAllowed(rules, step, raised->sign))
        return *raised;
    if (t == 1 && lowered && signAllowed(rules, step, lowered->sign))
        return *lowered;
    return noteInKey(rules.key, step);
}

bool mustStayChecked(const std::array<bool, BandCount>& checked,
                     const std::array<bool, BandCount>& visible) {
    // True when no band is both checked and visible, for instance when the only checked band is
    // hidden.
    for (int band = 0; band < BandCount; ++band)
        if (checked[band] && visible[band])
            return false;
    return true;
}

QString resultText(int errorCount) {
    return QString::number(NotesPerExercise - errorCount) + QLatin1Char('/') +
           QString::number(NotesPerExercise);
}

Exercise::Exercise(RandomSource random, MsClock clock)
    : m_random(std::move(random)), m_reading(std::move(clock)) {}

void Exercise::setDraw(Draw draw) {
    m_draw = std::move(draw);
}

void Exercise::start(const DrawRules& rules) {
    if (m_draw) {
        // A set draw replaces the random one and fills the whole round at once.
        m_notes = m_draw(rules);
    } else {
        for (WrittenNote& note : m_notes)
            note = drawNote(rules, m_random);
    }
    m_key = rules.key;
    m_noteIndex = 0;
    m_errorCount = 0;
    m_reading.start();
}

Verdict Exercise::answer(PitchCode given) {
    return record(given == asked());
}

Verdict Exercise::answerName(const QString& name) {
    // Only the asked note's step is compared, not its sign.
    return record(isNameOf(name, codeOfStep(m_notes[m_noteIndex].step)));
}

Verdict Exercise::record(bool correct) {
    // asked() and the index are read before the index moves on, so the verdict describes the note
    // just answered.
    Verdict verdict{
        correct, asked(), m_noteIndex, false, m_reading.elapsedMs(), m_notes[m_noteIndex]};
    if (!correct)
        ++m_errorCount;
    ++m_noteIndex;
    verdict.roundOver = isOver();
    // Restarting here makes the next note's reading time begin at this answer.
    m_reading.start();
    return verdict;
}
