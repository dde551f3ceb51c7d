// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every piano key and every fret, rendered by FluidSynth with no audio output,
// sounds its note: the measured fundamental is within 1% of equal
// temperament with A4 at 440 Hz (the guitar an octave below its written note).
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <variant>

#include "fadeout.h"
#include "fretboard.h"
#include "guitar.h"
#include "keyboard.h"
#include "offlinerender.h"
#include "pitch.h"
#include "pitchmeasure.h"
#include "synthengine.h"

namespace {

constexpr double NoteSeconds = 0.3;
constexpr double AttackSeconds = 0.1;  // left out of the measurement
constexpr double Tolerance = 0.01;

class Rendering : public testing::Test {
protected:
    static void SetUpTestSuite() {
        auto created = SynthEngine::create({.effects = false});
        if (auto* reason = std::get_if<QString>(&created))
            FAIL() << reason->toStdString();
        engine = std::move(std::get<std::unique_ptr<SynthEngine>>(created)).release();
    }
    static void TearDownTestSuite() { delete engine; }

    static void expectPitch(int channel, int soundingNote) {
        ASSERT_NE(engine, nullptr);
        const std::vector<float> samples = renderNote(*engine, channel, soundingNote, NoteSeconds);
        const auto steady =
            std::span(samples).subspan(size_t(AttackSeconds * engine->sampleRate()));
        const double expected = equalTemperedHz(soundingNote);
        const std::optional<double> measured = fundamentalFrequency(steady, engine->sampleRate());
        ASSERT_TRUE(measured) << "no steady pitch, expected " << expected << " Hz";
        EXPECT_NEAR(*measured / expected, 1.0, Tolerance)
            << "measured " << *measured << " Hz, expected " << expected << " Hz";
    }

    static inline SynthEngine* engine = nullptr;
};

TEST_F(Rendering, EveryPianoKeySoundsItsNote) {
    for (int i = 0; i < WhiteKeyCount; ++i) {
        SCOPED_TRACE(testing::Message() << "white key " << i);
        expectPitch(PianoChannel, midiNoteOfPitch(whiteKeyPitch(i)));
    }
    for (int j = 0; j < BlackKeyCount; ++j) {
        SCOPED_TRACE(testing::Message() << "black key " << j);
        expectPitch(PianoChannel, midiNoteOfPitch(BlackKeys[j].code));
    }
}

TEST_F(Rendering, EveryFretSoundsItsNoteAnOctaveBelowTheWrittenOne) {
    for (int fret = 0; fret <= FretCount; ++fret) {
        for (int string = 0; string < StringCount; ++string) {
            SCOPED_TRACE(testing::Message() << "fret " << fret << " string " << string + 1);
            expectPitch(GuitarChannel,
                        guitarSoundingNote(midiNoteOfPitch(FretPitch[fret][string])));
        }
    }
}

// The largest change from one sample to the next.
float largestStep(std::span<const float> samples) {
    float largest = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

// Sound turned off mid-note fades out over a few milliseconds: it sounds on
// for 3 to 6 ms, and no step between samples is larger than the note itself
// made while it played (a cut steps from wherever the wave stands to nothing).
TEST(TurningOff, MidNoteFadesOutWithoutAClick) {
    auto created = SynthEngine::create({});  // reverb and chorus, as the program plays
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<SynthEngine>>(created));
    const auto& engine = *std::get<std::unique_ptr<SynthEngine>>(created);
    const FluidSynthApi& api = engine.api();
    const size_t millisecond = size_t(engine.sampleRate() / 1000);
    // What the fade's own slope adds to a step, at most.
    constexpr float Slack = 0.002f;
    struct Case {
        int channel;
        int note;
    };
    const Case cases[] = {{PianoChannel, 41},
                          {PianoChannel, 69},
                          {PianoChannel, 96},
                          {GuitarChannel, 40},
                          {GuitarChannel, 76}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.channel << " note " << c.note);
        FadeOut fade(engine.sampleRate());
        api.noteOn(engine.synth(), c.channel, c.note, 100);
        const std::vector<float> playing = renderAsPlayed(engine, fade, 0.2);
        fade.start();
        const std::vector<float> fading = renderAsPlayed(engine, fade, 0.05);
        EXPECT_TRUE(fade.isDone());
        api.allSoundsOff(engine.synth(), -1);

        const auto lastSounding =
            std::find_if(fading.rbegin(), fading.rend(), [](float sample) { return sample != 0; });
        const size_t soundedFor = fading.rend() - lastSounding;
        EXPECT_GE(soundedFor, 3 * millisecond) << "cut off";
        EXPECT_LE(soundedFor, 6 * millisecond) << "sounding on";
        std::vector<float> turningOff{playing.back()};
        turningOff.insert(turningOff.end(), fading.begin(), fading.end());
        EXPECT_LE(largestStep(turningOff), largestStep(playing) + Slack);
    }
}

// The extremes the tables rely on, in hertz.
TEST(EqualTemperament, Anchors) {
    EXPECT_DOUBLE_EQ(equalTemperedHz(69), 440.0);
    EXPECT_NEAR(equalTemperedHz(midiNoteOfPitch(whiteKeyPitch(0))), 87.31, 0.01);  // F2
    EXPECT_NEAR(equalTemperedHz(guitarSoundingNote(midiNoteOfPitch(FretPitch[0][0]))), 82.41,
                0.01);  // E2, the low open string
}

}  // namespace
