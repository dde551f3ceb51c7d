// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every piano key and every fret, rendered by FluidSynth with no audio output,
// sounds its note: the measured fundamental is within 1% of equal
// temperament with A4 at 440 Hz (the guitar an octave below its written note).
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <variant>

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

// The extremes the tables rely on, in hertz.
TEST(EqualTemperament, Anchors) {
    EXPECT_DOUBLE_EQ(equalTemperedHz(69), 440.0);
    EXPECT_NEAR(equalTemperedHz(midiNoteOfPitch(whiteKeyPitch(0))), 87.31, 0.01);  // F2
    EXPECT_NEAR(equalTemperedHz(guitarSoundingNote(midiNoteOfPitch(FretPitch[0][0]))), 82.41,
                0.01);  // E2, the low open string
}

}  // namespace
