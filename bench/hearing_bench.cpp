// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The note listener's speed: from a note's onset in the signal to the
// listener naming it, over every note of the piano (F2-E6) and of the guitar
// (E2-C5) rendered by the program's own FluidSynth at three loudnesses, with
// and without pink noise 20 dB under the notes: the median from A2 up and for
// E2-G#2, and the worst. Then the CPU the listener takes on a minute of room
// noise, as a share of one core.
//
// usage: hearing_bench
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "heardsignal.h"

namespace {

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double cpuSeconds() {
    return double(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::unique_ptr<SynthEngine> engine = hearingEngine();
    if (!engine) {
        std::puts("FluidSynth or the SoundFont is missing");
        return 1;
    }
    const double rate = engine->sampleRate();
    struct Range {
        const char* name;
        int channel;
        int lowest;
        int highest;
    };
    std::vector<double> low;   // E2-G#2, in ms
    std::vector<double> rest;  // A2 and up
    double worst = 0;
    const char* worstNote = "";
    int worstMidi = 0;
    for (const Range& range :
         {Range{"piano", PianoChannel, 41, 88}, Range{"guitar", GuitarChannel, 40, 72}}) {
        for (int velocity : {127, 80, 40}) {
            for (bool noisy : {false, true}) {
                Recording recording;
                recording.addQuiet(2.2, rate);
                std::vector<double> levels;
                for (int note = range.lowest; note <= range.highest; ++note) {
                    const std::vector<float> played =
                        renderNote(*engine, range.channel, note, 0.6, velocity);
                    recording.addNote(played);
                    levels.push_back(rms(played));
                    recording.addQuiet(0.25, rate);
                }
                if (noisy) {
                    std::sort(levels.begin(), levels.end());
                    recording.addNoise(levels[levels.size() / 2] / 10, unsigned(velocity));
                }
                NoteListener listener(rate);
                for (const HeardNote& heard : notesBegun(listener, recording.samples)) {
                    const auto after = std::upper_bound(recording.onsets.begin(),
                                                        recording.onsets.end(), heard.atSample);
                    const size_t k = size_t(after - recording.onsets.begin() - 1);
                    const int played = range.lowest + int(k);
                    if (heard.midiNote != played)
                        continue;
                    const double ms = 1000.0 * double(heard.atSample - recording.onsets[k]) / rate;
                    (played < 45 ? low : rest).push_back(ms);
                    if (ms > worst) {
                        worst = ms;
                        worstNote = range.name;
                        worstMidi = played;
                    }
                }
            }
        }
    }
    std::printf(
        "onset to answer: median %.1f ms from A2 up (%zu notes), %.1f ms for E2-G#2 "
        "(%zu notes); worst %.1f ms (%s, MIDI note %d)\n",
        median(rest), rest.size(), median(low), low.size(), worst, worstNote, worstMidi);

    Recording room;
    room.addQuiet(60, rate);
    room.addNoise(0.003, 7);
    NoteListener listener(rate);
    const double start = cpuSeconds();
    const size_t heard = notesBegun(listener, room.samples).size();
    const double used = cpuSeconds() - start;
    std::printf("a minute of room noise: %.2f%% of one core, %zu notes heard\n", 100 * used / 60,
                heard);
    return 0;
}
