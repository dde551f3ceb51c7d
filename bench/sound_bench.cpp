// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole-process figures of the sound, against the sound server in the
// environment: the shared libraries and resident memory before and after
// turning sound on, the time turnOn() takes (FluidSynth and the SoundFont
// loaded), the time a note takes to open the closed output again, the time
// turnOff() takes while a note sounds (its fade-out), and the CPU
// used while the output is open and silent and once it has closed when idle.
//
// usage: sound_bench   (with a sound server; on a machine without one:
//   address=$(tests/desktop/pulse_null_sink start /tmp/klangvik-pulse)
//   PULSE_SERVER=$address sound_bench; tests/desktop/pulse_null_sink stop /tmp/klangvik-pulse)
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTimer>
#include <cstdio>

#include "sound.h"

namespace {

int sharedLibraryCount() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    maps.open(QIODevice::ReadOnly);
    QSet<QByteArray> libraries;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf('/');
        if (at >= 0 && line.contains(".so"))
            libraries.insert(line.mid(at));
    }
    return int(libraries.size());
}

double residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// User and system CPU time of the process, in seconds.
double cpuSeconds() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    stat.open(QIODevice::ReadOnly);
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return (fields[11].toDouble() + fields[12].toDouble()) / sysconf(_SC_CLK_TCK);
}

void runEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuPercentOver(int ms) {
    const double before = cpuSeconds();
    runEventLoop(ms);
    return 100 * (cpuSeconds() - before) / (ms / 1000.0);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Sound sound;

    const int librariesOff = sharedLibraryCount();
    const double memoryOff = residentMb();
    QElapsedTimer clock;
    clock.start();
    if (const auto reason = sound.turnOn()) {
        std::fprintf(stderr, "sound_bench: %s\n", qPrintable(*reason));
        return 2;
    }
    const double turnOnMs = clock.nsecsElapsed() / 1e6;
    for (int note : {60, 64, 67}) {
        sound.pianoPress(note);
        runEventLoop(100);
        sound.pianoRelease(note);
    }
    sound.strum({0, 2, 2, 1, 0, 0});
    runEventLoop(500);
    const double memoryOn = residentMb();
    const double openSilentCpu = cpuPercentOver(1500);  // the output still open, idle check pending

    while (sound.isOutputOpen())
        runEventLoop(100);
    const double closedCpu = cpuPercentOver(3000);

    clock.restart();
    sound.pianoPress(69);
    const double reopenMs = clock.nsecsElapsed() / 1e6;
    runEventLoop(200);
    clock.restart();
    sound.turnOff();  // the held note fades out before the output closes
    const double turnOffMs = clock.nsecsElapsed() / 1e6;

    std::printf("shared libraries: %d off, %d on\n", librariesOff, sharedLibraryCount());
    std::printf("resident memory: %.1f MB off, %.1f MB on (+%.1f MB)\n", memoryOff, memoryOn,
                memoryOn - memoryOff);
    std::printf("turnOn: %.1f ms\n", turnOnMs);
    std::printf("note that reopens the output: %.1f ms\n", reopenMs);
    std::printf("turnOff with a note sounding: %.1f ms\n", turnOffMs);
    std::printf("CPU, output open and silent: %.1f %% of a core\n", openSilentCpu);
    std::printf("CPU, idle after the output closed: %.2f %% of a core\n", closedCpu);
    return 0;
}
