// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "typedkey.h"

namespace {

// The key of a wrong answer: the place asked, then either the typed letter
// (upper-cased) or the answered code in half steps.
quint64 confusionKey(int placeNumber, const AnswerRecord& record) {
    // Bit 32 marks a typed letter, and the low 32 bits hold either the letter or the answered code
    // doubled and rounded, kept as signed 32 bits. For example, 4.5 gives 9. The place number sits
    // above bit 33.
    const quint64 answer = record.typed != 0
                               ? (quint64(1) << 32) | QChar::toUpper(record.typed)
                               : quint64(quint32(qint32(std::lround(record.answered * 2))));
    return (quint64(placeNumber) << 33) | answer;
}

}  // namespace

std::optional<WrittenNote> placeOf(PitchCode code, Sign sign) {
    const std::optional<WrittenNote> note = writtenNoteOf(code, sign);
    if (!note || !isOnStaff(*note))
        return std::nullopt;
    return note;
}

void Statistics::Place::addTime(qint32 ms) {
    // Rebalancing keeps the lower heap equal in size to the upper one or one larger. For times 5,
    // 3, 8: after 3, the 5 moves up, leaving lower {3} and upper {5}. After 8, the 5 moves back,
    // leaving lower {5,3} and upper {8}, so the median is 5.
    if (lower.empty() || ms <= lower.top())
        lower.push(ms);
    else
        upper.push(ms);
    if (lower.size() > upper.size() + 1) {
        upper.push(lower.top());
        lower.pop();
    } else if (upper.size() > lower.size()) {
        lower.push(upper.top());
        upper.pop();
    }
}

// Returns 0 with no times, and the lower top when the count is odd. When it is even it returns the
// mean of the two middles, summed in 64 bits and truncated.
qint32 Statistics::Place::median() const {
    if (lower.empty())
        return 0;
    if (lower.size() > upper.size())
        return lower.top();
    return qint32((qint64(lower.top()) + upper.top()) / 2);
}

Statistics::Statistics() = default;

void Statistics::add(const AnswerRecord& record) {
    const std::optional<WrittenNote> place = placeOf(record.asked, record.askedSign);
    // An answer without a place counts nowhere, not even in answerCount, and it breaks off the
    // round under way.
    if (!place) {
        m_roundNext = -1;
        return;
    }
    const int number = placeNumber(*place);
    const qint32 readingMs = std::max<qint32>(record.readingMs, 0);
    ++m_answers;
    Place& p = m_places[number];
    ++p.count;
    p.right += record.correct ? 1 : 0;
    p.addTime(readingMs);
    if (!record.correct)
        ++m_confusions[confusionKey(number, record)];

    // Index 0 always starts a new round, dropping any unfinished one.
    if (record.noteIndex == 0) {
        m_roundNext = 0;
        m_roundRight = 0;
        m_roundMs = 0;
    }
    // A round goes on only while the indexes come 0, 1, 2 in turn. A gap or a repeat ends it until
    // the next index 0, though the place figures above are kept.
    if (record.noteIndex != m_roundNext || m_roundNext < 0) {
        m_roundNext = -1;
        return;
    }
    ++m_roundNext;
    m_roundRight += record.correct ? 1 : 0;
    m_roundMs += readingMs;
    if (m_roundNext < NotesPerExercise)
        return;
    // For example, 16 notes taking 48000 ms in all give 16 × 60000 / 48000 = 20 per minute. A zero
    // total gives 0.
    m_rounds.push_back(
        {m_roundRight, m_roundMs > 0 ? NotesPerExercise * 60000.0 / double(m_roundMs) : 0.0});
    m_roundNext = -1;
}

void Statistics::add(std::span<const AnswerRecord> records) {
    for (const AnswerRecord& record : records)
        add(record);
}

void Statistics::addEarlier(std::span<const AnswerRecord> records) {
    // The later rounds and the round under way are set aside, and the earlier records run from no
    // round (they must begin at index 0). Then the later rounds are appended after them and the
    // round state is restored. Place figures and confusions simply add up.
    std::vector<RoundScore> later = std::exchange(m_rounds, {});
    const int next = std::exchange(m_roundNext, -1), right = m_roundRight;
    const qint64 ms = m_roundMs;
    add(records);
    m_rounds.insert(m_rounds.end(), later.begin(), later.end());
    m_roundNext = next;
    m_roundRight = right;
    m_roundMs = ms;
}

NoteSummary Statistics::summaryOf(int number) const {
    const Place& p = m_places[number];
    return {noteOfPlace(number), p.count, p.right, p.median()};
}

std::vector<NoteSummary> Statistics::notes() const {
    std::vector<NoteSummary> result;
    for (int number = 0; number < PlaceCount; ++number) {
        if (m_places[number].count > 0)
            result.push_back(summaryOf(number));
    }
    return result;
}

std::optional<NoteSummary> Statistics::note(WrittenNote place) const {
    if (!placeOf(codeOf(place), place.sign))
        return std::nullopt;
    const int number = placeNumber(place);
    if (m_places[number].count == 0)
        return std::nullopt;
    return summaryOf(number);
}

std::vector<Confusion> Statistics::confusions(int most) const {
    std::vector<std::pair<quint64, int>> kinds(m_confusions.begin(), m_confusions.end());
    // `most` is clamped to 0 through the number of kinds, so a negative value gives none.
    const auto shown = kinds.begin() + std::clamp<qsizetype>(most, 0, qsizetype(kinds.size()));
    std::partial_sort(kinds.begin(), shown, kinds.end(), [](const auto& a, const auto& b) {
        // Higher counts come first. Ties go to the smaller key, and since the place number fills
        // the high bits, that means place order first, then answer.
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    kinds.erase(shown, kinds.end());
    std::vector<Confusion> result;
    for (const auto& [key, count] : kinds) {
        const WrittenNote asked = noteOfPlace(int(key >> 33));
        // These are the low 33 bits: bit 32 chooses typed key or pitch, and the low 32 bits are
        // read back as signed and halved.
        const quint64 answer = key & ((quint64(1) << 33) - 1);
        const auto low = quint32(answer);
        const QString answered = (answer >> 32) != 0
                                     ? typedKeyName(low)
                                     : pitchName(spelledNote(qint32(low) / 2.0, asked.sign));
        result.push_back({asked, answered, count});
    }
    return result;
}
