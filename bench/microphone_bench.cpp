// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the microphone costs the process: the CPU it takes while the
// microphone listens to room noise with nothing played, above the same
// process idle with the microphone off, as a share of one core; and the
// shared libraries and resident memory with the microphone on against off.
// The microphone records a private PulseAudio server whose null sink's
// monitor is the default source, with pink noise some 50 dB under full scale
// played into the sink.
//
// usage: microphone_bench [seconds measured each way, 10 unless given]
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "heardsignal.h"
#include "microphone.h"
#include "processfigures.h"
#include "pulsefixture.h"

namespace {

constexpr double CpuTargetPercent = 3;

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    PulseNullSink server;
    if (!server.started()) {
        std::fprintf(stderr, "microphone_bench: no PulseAudio server: %s\n",
                     qPrintable(server.error()));
        return 1;
    }

    // Room noise for the whole measure and the microphone's start before it.
    QTemporaryDir dir;
    Recording room;
    room.addQuiet(2.0 * seconds + 10, PulseNullSink::SampleRate);
    room.addNoise(0.003, 7);
    QFile noise(dir.filePath(QStringLiteral("room.raw")));
    noise.open(QIODevice::WriteOnly);
    noise.write(reinterpret_cast<const char*>(room.samples.data()),
                qint64(room.samples.size() * sizeof(float)));
    noise.close();
    QProcess paplay;
    paplay.start(QStringLiteral("paplay"),
                 {QStringLiteral("--raw"), QStringLiteral("--format=float32le"),
                  QStringLiteral("--rate=%1").arg(PulseNullSink::SampleRate),
                  QStringLiteral("--channels=1"), noise.fileName()});

    Microphone microphone;
    int heard = 0;
    QObject::connect(&microphone, &Microphone::noteBegan, [&heard] { ++heard; });
    runEventLoop(1000);
    const int librariesOff = sharedLibraryCount();
    const double memoryOff = residentMb();
    const double cpuOff = cpuPercentOver(seconds * 1000);

    if (const auto reason = microphone.turnOn()) {
        std::fprintf(stderr, "microphone_bench: %s\n", qPrintable(*reason));
        return 1;
    }
    // Past the two seconds of measuring the room.
    runEventLoop(3000);
    const double memoryOn = residentMb();
    const double cpuOn = cpuPercentOver(seconds * 1000);
    const int librariesOn = sharedLibraryCount();
    microphone.turnOff();
    paplay.kill();
    paplay.waitForFinished();

    std::printf(
        "CPU over %d s each way: %.2f%% of one core off, %.2f%% listening to room "
        "noise: %+.2f%% (target at most +%.0f%%): %s; %d notes heard\n",
        seconds, cpuOff, cpuOn, cpuOn - cpuOff, CpuTargetPercent,
        cpuOn - cpuOff <= CpuTargetPercent ? "met" : "MISSED", heard);
    std::printf(
        "resident memory: %.1f MB off, %.1f MB on (%+.1f MB); shared libraries: %d off, "
        "%d on\n",
        memoryOff, memoryOn, memoryOn - memoryOff, librariesOff, librariesOn);
    return 0;
}
