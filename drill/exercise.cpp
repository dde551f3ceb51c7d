// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise.h"

#include <QTime>
#include <cmath>
#include <random>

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

namespace {
int drawStep(const DrawRules& rules, const RandomSource& random) {
    for (;;) {
        const double r = random();
        const int step = rules.guitar ? int(std::floor(20 * r + 2)) : int(std::floor(28 * r));
        if (rules.bandChecked[bandOfStep(step)])
            return step;
    }
}
}  // namespace

DrawnNote drawNote(const DrawRules& rules, const RandomSource& random) {
    DrawnNote note;
    note.step = drawStep(rules, random);
    const int code = int(codeOfStep(note.step));
    note.code = code;
    // The sign is drawn for every note, allowed or not.
    const int t = int(std::floor(4 * random()));
    // On the guitar, C6 sharp and E3 flat would fall off the neck.
    if (t == 0 && rules.sharps) {
        if (letterTakesSharp(code) && !(rules.guitar && note.step == 2)) {
            note.sign = Sign::Sharp;
            note.code = code + 0.5;
        }
    } else if (t == 1 && rules.flats) {
        if (letterTakesFlat(code) && !(rules.guitar && note.step == 21)) {
            note.sign = Sign::Flat;
            note.code = code - 0.5;
        }
    }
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
    return QString::number(NotesPerExercise - errorCount) + QStringLiteral("/16");
}

Exercise::Exercise(RandomSource random, MsClock clock)
    : m_random(std::move(random)), m_reading(std::move(clock)) {}

void Exercise::setNoteDraw(NoteDraw draw) {
    m_draw = std::move(draw);
}

void Exercise::start(const DrawRules& rules) {
    for (DrawnNote& note : m_notes)
        note = m_draw ? m_draw(rules) : drawNote(rules, m_random);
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
