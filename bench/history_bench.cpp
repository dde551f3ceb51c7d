// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history file: how long appending one answer takes (the UI thread does
// it after every answer), and how long reading a history of a million answers
// takes and how much memory the answers hold once read.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cstdio>

#include "historyfile.h"

namespace {

// Builds a repeatable answer from its index alone; each field cycles with its own period (3, 5, 7,
// 28, 3000), so neighbouring records differ. For example, i = 0 gives Piano, ClefMode(0), a wrong
// answer, and the sharp form if takesSign allows it.
AnswerRecord sampleAnswer(int i) {
    static constexpr std::array<Instrument, 3> Instruments = {Instrument::Piano, Instrument::Guitar,
                                                              Instrument::NoteNames};
    AnswerRecord r;
    // Times rise by 2,300 ms per answer from a fixed start, so the file stays in time order.
    r.timeMs = 1'797'149'730'123 + 2'300LL * i;
    r.readingMs = 400 + i % 3000;
    // The codes cycle through 3 to 30, repeating every 28 answers.
    const int step = stepOfCode(3 + i % 28);
    const WrittenNote sharp{step, Sign::Sharp};
    // Every fifth answer asks the sharp form when takesSign allows it on that step; all others ask
    // the plain step.
    const WrittenNote asked = i % 5 == 0 && takesSign(sharp) ? sharp : WrittenNote{step};
    r.asked = codeOf(asked);
    r.askedSign = asked.sign;
    r.instrument = Instruments[i % 3];
    r.clef = ClefMode(i % 3);
    // One answer in seven is wrong, starting with i = 0.
    r.correct = i % 7 != 0;
    // Note-name answers store a typed letter cycling C to B; the others store the note answered,
    // which is the asked note when correct and StepsPerOctave above it when wrong.
    if (r.instrument == Instrument::NoteNames)
        r.typed = U"CDEFGAB"[i % 7];
    else
        r.answered = r.correct ? r.asked : r.asked + StepsPerOctave;
    return r;
}

// Resident memory of this process in bytes.
double residentBytes() {
    // Both stay 0 if statm cannot be opened or parsed, so the result is then 0.
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    // The second statm field counts resident pages, taken here as 4096 bytes each.
    return double(resident) * 4096;
}

void AppendAnswer(benchmark::State& state) {
    const QTemporaryDir dir;
    const HistoryFile history(dir.filePath(QStringLiteral("klangvik/answers.csv")));
    // An empty string from create() means success; anything else is an error text.
    if (!history.create().isEmpty()) {
        state.SkipWithError("cannot create the history file");
        return;
    }
    int i = 0;
    // Each iteration appends a new record, and the first failing append ends the run with its
    // message.
    for (auto _ : state) {
        const QString error = history.append(sampleAnswer(i++));
        if (!error.isEmpty()) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(AppendAnswer)->Unit(benchmark::kMicrosecond);

void ReadHistory(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("answers.csv"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(HistoryHeader.toByteArray()) < 0) {
            state.SkipWithError("cannot write the history file");
            return;
        }
        for (int i = 0; i < state.range(0); ++i)
            file.write(formatHistoryLine(sampleAnswer(i)));
    }
    size_t answers = 0;
    double before = 0, after = 0;
    for (auto _ : state) {
        // Memory is sampled around each read while the records are still alive; the counters
        // report the last iteration's samples.
        before = residentBytes();
        const HistoryRead read = readHistory(path);
        after = residentBytes();
        answers = read.records.size();
        benchmark::DoNotOptimize(read.records.data());
    }
    // Checks that every line written came back as a record.
    if (answers != size_t(state.range(0)))
        state.SkipWithError("not every answer was read");
    constexpr double MB = 1024 * 1024;
    state.counters["file_MB"] = double(QFile(path).size()) / MB;
    state.counters["rss_after_load_MB"] = after / MB;
    state.counters["rss_growth_MB"] = (after - before) / MB;
    // For example, 5 iterations × 1,000,000 answers gives 5,000,000 items.
    state.SetItemsProcessed(state.iterations() * qint64(answers));
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(ReadHistory)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
