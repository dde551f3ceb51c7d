// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the chord file reader reads files of many records, from the disk
// into the entries handed on: bytes per second, and how it scales.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <array>

#include "chordfile.h"

namespace {

// A file of the given number of records in the usual form, one a line.
QString writeChordFile(const QTemporaryDir& dir, int records) {
    static constexpr std::array<const char*, 8> Lines = {
        "Am,2x02210\r\n",    "C#m7,2x46454\r\n", "Bbmaj7,2x13231\r\n", "G,1320003\r\n",
        "Esus4,1022200\r\n", "F#m,1244222\r\n",  "D7,3xx0212\r\n",     "Ebm,3xx1342\r\n"};
    QByteArray bytes;
    for (int i = 0; i < records; ++i)
        bytes += Lines[i % Lines.size()];
    const QString path = dir.filePath(QStringLiteral("ackord_%1.dat").arg(records));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

void ReadChordFile(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = writeChordFile(dir, int(state.range(0)));
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the chord file");
        return;
    }
    qsizetype entries = 0;
    for (auto _ : state) {
        entries = 0;
        const QString error = modAckord::readChordFile(
            path, [&entries](const QString&, const QString&) { ++entries; });
        benchmark::DoNotOptimize(error);
    }
    if (entries != state.range(0))
        state.SkipWithError("not every record was read");
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
    state.SetItemsProcessed(state.iterations() * entries);
}

BENCHMARK(ReadChordFile)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
