// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the statistics cost: recording one answer, reading a saved history,
// opening the statistics window over 100,000 answers, and the update of an
// open window after an answer. Runs on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "fonts.h"
#include "frmstatistik.h"
#include "learner.h"

namespace {

// 6,250 rounds of 16 answers make 100,000 answers.
constexpr int RoundsOf100k = 100000 / 16;

const std::vector<AnswerRecord>& history() {
    // Built once, on the first call; BM_ReadHistory's first(1,000,000) needs it to hold at least
    // that many.
    static const std::vector<AnswerRecord> records = learnerAnswers(1000000 / 16);
    return records;
}

std::span<const AnswerRecord> first(size_t count) {
    // `count` must not exceed the history's size.
    return std::span<const AnswerRecord>(history()).first(count);
}

// Paints the whole window, as its first show or a repaint after an answer does.
void paint(FrmStatistik& window, QImage& into) {
    // Filled first, so each paint starts from the same pixels.
    into.fill(Qt::black);
    window.render(&into);
}

void BM_RecordAnswer(benchmark::State& state) {
    Statistics stats;
    // Starts from 100,000 answers; each iteration adds the next one, wrapping back to index
    // 100,000 at the end of the history.
    stats.add(first(100000));
    size_t next = 100000;
    for (auto _ : state) {
        stats.add(history()[next]);
        next = next + 1 < history().size() ? next + 1 : 100000;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecordAnswer);

void BM_ReadHistory(benchmark::State& state) {
    for (auto _ : state) {
        // A fresh Statistics in each iteration, so every iteration reads the full slice.
        Statistics stats;
        stats.add(first(size_t(state.range(0))));
        benchmark::DoNotOptimize(stats.answerCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadHistory)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_OpenWindow(benchmark::State& state) {
    Statistics stats;
    stats.add(first(RoundsOf100k * 16));
    QImage image(FrmStatistik::DesignedSize, QImage::Format_RGB32);
    for (auto _ : state) {
        // Construction, sizing and the first full paint are all timed together.
        FrmStatistik window(stats);
        window.setWidth(StatisticsOpenWidth);
        paint(window, image);
    }
}
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond);

void BM_UpdateWhileOpen(benchmark::State& state) {
    Statistics stats;
    stats.add(first(RoundsOf100k * 16));
    // The window is built and painted once, outside the timing; each iteration then times an
    // answer, a refresh and a repaint.
    FrmStatistik window(stats);
    window.setWidth(StatisticsOpenWidth);
    QImage image(FrmStatistik::DesignedSize, QImage::Format_RGB32);
    paint(window, image);
    size_t next = RoundsOf100k * 16;
    for (auto _ : state) {
        stats.add(history()[next]);
        next = next + 1 < history().size() ? next + 1 : RoundsOf100k * 16;
        window.refresh();
        paint(window, image);
    }
}
BENCHMARK(BM_UpdateWhileOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform is used only when the caller has not chosen one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    substituteDesignedFonts();
    // Generating the history here keeps its cost out of the first benchmark that uses it.
    history();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
