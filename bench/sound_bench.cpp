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
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "processfigures.h"
#include "sound.h"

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
