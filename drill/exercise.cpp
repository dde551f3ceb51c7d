// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise.h"

#include <QTime>
#include <cmath>
#include <random>

#include "guitar.h"

int bandOfStep(int step) {
    for (int band = 0; band < BandCount; ++band)
        if (step >= Bands[band].firstStep && step <= Bands[band].lastStep)
            return band;
    return -1;
}

RandomSource clockSeededRandom() {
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
    if (!takesSign({step, sign}))
        return false;
    const StepRange range = drawnSteps(rules.guitar);
    switch (sign) {
        case Sign::None:
            return true;
        // On the guitar, C6 sharp and E3 flat would fall off the neck.
        case Sign::Sharp:
            return rules.sharps && !(rules.guitar && step == range.first);
        case Sign::Flat:
            return rules.flats && !(rules.guitar && step == range.last);
    }
    return false;
}

namespace {
int drawStep(const DrawRules& rules, const RandomSource& random) {
    const StepRange range = drawnSteps(rules.guitar);
    const int count = range.last - range.first + 1;
    for (;;) {
        const int step = int(std::floor(count * random() + range.first));
        if (rules.bandChecked[bandOfStep(step)])
            return step;
    }
}
}  // namespace

WrittenNote drawNote(const DrawRules& rules, const RandomSource& random) {
    WrittenNote note{drawStep(rules, random)};
    // The sign is drawn for every note, allowed or not.
    const int t = int(std::floor(4 * random()));
    if (t == 0 && signAllowed(rules, note.step, Sign::Sharp))
        note.sign = Sign::Sharp;
    else if (t == 1 && signAllowed(rules, note.step, Sign::Flat))
        note.sign = Sign::Flat;
    return note;
}

bool mustStayChecked(const std::array<bool, BandCount>& checked,
                     const std::array<bool, BandCount>& visible) {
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
        m_notes = m_draw(rules);
    } else {
        for (WrittenNote& note : m_notes)
            note = drawNote(rules, m_random);
    }
    m_noteIndex = 0;
    m_errorCount = 0;
    m_reading.start();
}

Verdict Exercise::answer(PitchCode given) {
    return record(given == asked());
}

Verdict Exercise::answerName(const QString& name) {
    return record(isNameOf(name, asked()));
}

Verdict Exercise::record(bool correct) {
    Verdict verdict{correct, asked(), m_noteIndex, false, m_reading.elapsedMs()};
    if (!correct)
        ++m_errorCount;
    ++m_noteIndex;
    verdict.roundOver = isOver();
    m_reading.start();
    return verdict;
}
