// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>
#include <queue>
#include <span>
#include <unordered_map>
#include <vector>

#include "answerrecord.h"

// The note asked as it stood on the staff, or nothing where the code and the
// sign name no note of the staff (an answer read back from a damaged line).
// Notes are counted by their place on the staff, so that F#4 and Gb4 are
// two places although they sound alike.
std::optional<WrittenNote> placeOf(PitchCode code, Sign sign);

// What the learner did with one note place.
struct NoteSummary {
    WrittenNote place;
    int count = 0;
    int right = 0;
    qint32 medianMs = 0;  // median reading time
};

// Sixteen answers of one exercise, given in order.
struct RoundScore {
    int score = 0;              // right answers out of 16
    double notesPerMinute = 0;  // 16 notes over the sum of their reading times
};

// One kind of wrong answer and how often it was given.
struct Confusion {
    WrittenNote asked;
    QString answered;  // "A4", or what was typed by typedKeyName: "E", "Esc"
    int count = 0;
};

// What the answers add up to, kept up to date one answer at a time: per note
// place the count, the right count and the median reading time; the rounds;
// the wrong answers by kind.
class Statistics {
public:
    Statistics();

    void add(const AnswerRecord& record);
    void add(std::span<const AnswerRecord> records);
    // Answers given before all those added so far (the saved ones, read once
    // this run has begun): their rounds come before the others, and the
    // round under way goes on.
    void addEarlier(std::span<const AnswerRecord> records);

    qint64 answerCount() const { return m_answers; }
    // The places with answers, in rising pitch order.
    std::vector<NoteSummary> notes() const;
    std::optional<NoteSummary> note(WrittenNote place) const;
    const std::vector<RoundScore>& rounds() const { return m_rounds; }
    // At most `most` kinds, the most frequent first (ties in pitch order).
    std::vector<Confusion> confusions(int most) const;

private:
    // The reading times of one place split at the median: the lower half in
    // a max-heap, the upper half in a min-heap, the lower one never smaller.
    struct Place {
        int count = 0;
        int right = 0;
        std::priority_queue<qint32> lower;
        std::priority_queue<qint32, std::vector<qint32>, std::greater<qint32>> upper;
        void addTime(qint32 ms);
        qint32 median() const;
    };
    NoteSummary summaryOf(int number) const;

    qint64 m_answers = 0;
    std::array<Place, PlaceCount> m_places;
    std::vector<RoundScore> m_rounds;
    // The round under way: the next note index it expects (-1 for none), its
    // right answers and the sum of its reading times.
    int m_roundNext = -1;
    int m_roundRight = 0;
    qint64 m_roundMs = 0;
    // Wrong answers by (place number, answer) packed into one key.
    std::unordered_map<quint64, int> m_confusions;
};
