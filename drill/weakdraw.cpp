// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "weakdraw.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Only the latest answers count: older ones weigh less than a thousandth.
constexpr size_t AnswersConsidered = 4000;
// An answer weighs half as much for every this many answers given after it.
constexpr double HalfLifeAnswers = 400;
// Every note counts as if it had this many more answers, all right and in
// time, so that one miss among few asks weighs little.
constexpr double FineAnswers = 6;
// A right answer is slow from 1.5 times the learner's usual time, fully slow
// at 3 times, and then counts as half a miss.
constexpr double SlowFrom = 1.5, SlowSpan = 1.5, SlowWeight = 0.5;
// A note is weak by what its weakness has above the average of the notes
// that can be drawn and this margin, so that notes missed about alike draw
// evenly. Each free place of a round takes a weak note with this much chance
// for each unit of that, up to the most; the places left are the usual draw.
constexpr double WeakMargin = 0.1;
constexpr double WeakShareGain = 0.6, MostWeakShare = 0.4;

// How often a place is drawn again before it takes the first note that is not weak.
constexpr int MostRedraws = 32;

constexpr std::array<Sign, 3> Signs = {Sign::None, Sign::Sharp, Sign::Flat};

std::vector<WrittenNote> drawableNotes(const DrawRules& rules) {
    std::vector<WrittenNote> notes;
    const StepRange range = drawnSteps(rules.guitar);
    for (int step = range.first; step <= range.last; ++step) {
        if (!rules.bandChecked[bandOfStep(step)])
            continue;
        for (const Sign sign : Signs)
            if (signAllowed(rules, step, sign))
                notes.push_back({step, sign});
    }
    return notes;
}

// The note as it stood on the staff; a black key without a sign counts as
// written with a sharp.
WrittenNote writtenNote(const AnswerRecord& answer) {
    return spelledNote(answer.asked, answer.askedSign);
}

double medianRightTime(std::span<const AnswerRecord> answers) {
    std::vector<qint32> times;
    for (const AnswerRecord& answer : answers)
        if (answer.correct)
            times.push_back(answer.readingMs);
    if (times.empty())
        return 0;
    const auto middle = times.begin() + std::ptrdiff_t(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

// How slow a right answer was: 0 up to 1.5 times the learner's usual time,
// SlowWeight from 3 times on.
double slowness(const AnswerRecord& answer, double usualMs) {
    if (!answer.correct || usualMs <= 0)
        return 0;
    return SlowWeight * std::clamp((answer.readingMs / usualMs - SlowFrom) / SlowSpan, 0.0, 1.0);
}

// The notes missed since the latest first note of a round, but for those
// learned again since.
std::vector<WrittenNote> missedThisRound(std::span<const AnswerRecord> answers) {
    std::vector<WrittenNote> missed;
    for (auto it = answers.rbegin(); it != answers.rend() && it->noteIndex >= 0; ++it) {
        const WrittenNote note = writtenNote(*it);
        const auto rightSince = std::count_if(answers.rbegin(), it, [note](const AnswerRecord& a) {
            return a.correct && writtenNote(a) == note;
        });
        if (!it->correct && rightSince < LearnedAfter &&
            std::find(missed.begin(), missed.end(), note) == missed.end())
            missed.push_back(note);
        if (it->noteIndex == 0)
            break;
    }
    return missed;
}

}  // namespace

NoteWeakness::NoteWeakness(std::span<const AnswerRecord> answers) {
    if (answers.size() > AnswersConsidered)
        answers = answers.last(AnswersConsidered);
    const double usualMs = medianRightTime(answers);
    // What each note's answers add up to, each weighed by how recent it is.
    struct Record {
        double misses = 0, slowness = 0, weight = 0;
        int rightRun = 0, inTimeRun = 0;  // the latest answers in a row right, and in time
    };
    std::array<Record, PlaceCount> records{};
    for (size_t i = 0; i < answers.size(); ++i) {
        const AnswerRecord& answer = answers[i];
        const WrittenNote note = writtenNote(answer);
        if (!isOnStaff(note))
            continue;
        Record& r = records[placeNumber(note)];
        const double weight = std::exp2(-double(answers.size() - 1 - i) / HalfLifeAnswers);
        const double slow = slowness(answer, usualMs);
        r.weight += weight;
        r.misses += answer.correct ? 0 : weight;
        r.slowness += weight * slow;
        r.rightRun = answer.correct ? r.rightRun + 1 : 0;
        r.inTimeRun = answer.correct && slow == 0 ? r.inTimeRun + 1 : 0;
        // Learned again, the note leaves its misses behind; read in time
        // again, its slowness.
        if (r.rightRun >= LearnedAfter)
            r.misses = 0;
        if (r.inTimeRun >= LearnedAfter)
            r.slowness = 0;
    }
    for (size_t place = 0; place < records.size(); ++place) {
        const Record& r = records[place];
        m_score[place] = (r.misses + r.slowness) / (r.weight + FineAnswers);
    }
}

double NoteWeakness::of(WrittenNote note) const {
    // A note is as weak as the pitch it sounds: E♯ as F.
    const WrittenNote sounding = soundingNote(note);
    return isOnStaff(sounding) ? m_score[placeNumber(sounding)] : 0;
}

std::array<WrittenNote, NotesPerExercise> drawWeakExercise(const DrawRules& rules,
                                                           std::span<const AnswerRecord> answers,
                                                           const RandomSource& random) {
    const NoteWeakness weakness(answers);
    const std::vector<WrittenNote> drawable = drawableNotes(rules);
    // A learner who misses every note alike has no weak note.
    double average = 0;
    for (const WrittenNote note : drawable)
        average += weakness.of(note) / double(drawable.size());
    std::vector<double> excess;
    double totalExcess = 0;
    for (const WrittenNote note : drawable) {
        excess.push_back(std::max(0.0, weakness.of(note) - average - WeakMargin));
        totalExcess += excess.back();
    }
    const double weakShare = std::min(MostWeakShare, WeakShareGain * totalExcess);
    // The notes just missed, as the key writes their pitches.
    std::vector<WrittenNote> missed;
    for (const WrittenNote note : missedThisRound(answers)) {
        const auto at = std::find_if(drawable.begin(), drawable.end(),
                                     [note](WrittenNote d) { return soundingNote(d) == note; });
        if (at != drawable.end())
            missed.push_back(*at);
    }

    // The notes that count against the round's most weak notes.
    const auto isWeak = [&](WrittenNote note) {
        const auto at = std::find(drawable.begin(), drawable.end(), note);
        return at != drawable.end() &&
               (excess[size_t(at - drawable.begin())] > 0 ||
                std::find(missed.begin(), missed.end(), note) != missed.end());
    };
    const bool othersExist = !std::all_of(drawable.begin(), drawable.end(), isWeak);

    std::array<WrittenNote, NotesPerExercise> notes;
    std::array<bool, NotesPerExercise> placed{};
    int weakCount = 0;
    // The notes just missed first, each at a random free place.
    int free = NotesPerExercise;
    for (const WrittenNote note : missed) {
        if (weakCount == MostWeakNotes)
            break;
        int place = std::min(int(random() * free), free - 1);
        for (int index = 0;; ++index) {
            if (!placed[index] && place-- == 0) {
                placed[index] = true;
                notes[index] = note;
                break;
            }
        }
        --free;
        ++weakCount;
    }
    for (int i = 0; i < NotesPerExercise; ++i) {
        if (placed[i])
            continue;
        // Without weak notes this is the usual draw, number for number.
        const bool full = weakCount >= MostWeakNotes;
        if (full || weakShare == 0 || random() >= weakShare) {
            WrittenNote note = drawNote(rules, random);
            // Once the weak notes fill their half, the rest are the others:
            // drawn again a few times, and where the numbers keep landing on
            // weak notes, the first other note.
            const auto mustRedraw = [&] { return full && othersExist && isWeak(note); };
            for (int redraws = 0; mustRedraw() && redraws < MostRedraws; ++redraws)
                note = drawNote(rules, random);
            if (mustRedraw())
                note = *std::find_if_not(drawable.begin(), drawable.end(), isWeak);
            weakCount += isWeak(note) ? 1 : 0;
            notes[i] = note;
            continue;
        }
        // A weak note by its excess; the last one with any where rounding
        // leaves r beyond them all.
        double r = random() * totalExcess;
        size_t pick = 0;
        for (size_t n = 0; n < drawable.size(); ++n) {
            if (excess[n] <= 0)
                continue;
            pick = n;
            if (r < excess[n])
                break;
            r -= excess[n];
        }
        notes[i] = drawable[pick];
        ++weakCount;
    }
    return notes;
}
