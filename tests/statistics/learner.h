// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <random>
#include <vector>

#include "answerrecord.h"
#include "statistics.h"

// A made-up learner's rounds, always the same for the same seed: notes from
// the whole staff, some with signs; notes low in the bass are read slowly
// and often missed, the treble staff is read well.
inline std::vector<AnswerRecord> learnerAnswers(int rounds, unsigned seed = 1404) {
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> uniform(0, 1);
    std::vector<AnswerRecord> records;
    qint64 time = 1765000000000;
    for (int r = 0; r < rounds; ++r) {
        for (int i = 0; i < 16; ++i) {
            const int step = int(uniform(engine) * 28);
            const double signDraw = uniform(engine);
            const Sign sign = signDraw < 0.15  ? Sign::Sharp
                              : signDraw < 0.3 ? Sign::Flat
                                               : Sign::None;
            AnswerRecord a;
            a.askedSign = takesSign({step, sign}) ? sign : Sign::None;
            a.asked = codeOf({step, a.askedSign});
            // Low notes are harder, and the learner improves over the rounds.
            const double difficulty = step / 27.0 * 0.8 - r * 0.01;
            a.correct = uniform(engine) > difficulty;
            a.answered = a.correct ? a.asked : a.asked + (uniform(engine) < 0.6 ? 1 : -1);
            a.readingMs = qint32(700 + 2600 * difficulty * uniform(engine) + 400 * uniform(engine));
            time += a.readingMs;
            a.timeMs = time;
            a.noteIndex = qint8(i);
            records.push_back(a);
        }
    }
    return records;
}
