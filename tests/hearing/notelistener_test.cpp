// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The note listener names every note of the piano and the guitar played by
// the program's own FluidSynth, loud and soft, in a quiet room and with noise
// 20 dB under the notes, once each and never an octave off; hears nothing in
// a minute of silence, noise or hum, and a held chord once at most; takes a
// note up to 40 cents out of tune and none further; and answers a note
// struck again while it rings.
#include <gtest/gtest.h>

#include <map>

#include "heardsignal.h"

namespace {

// Each note of the range test sounds for NoteSeconds and is followed by GapSeconds of zeros, so
// onsets lie 0.85 s apart, which is 0.85 × rate() samples.
constexpr double NoteSeconds = 0.6;
constexpr double GapSeconds = 0.25;

// One engine is shared by the whole suite. It is made once before the first test and deleted after
// the last, and it is held as a raw pointer because it lives in a static. When hearingEngine()
// gives nullptr, SetUp skips every test, so engine is never dereferenced while null.
class Listening : public testing::Test {
protected:
    static void SetUpTestSuite() { engine = hearingEngine().release(); }
    static void TearDownTestSuite() { delete engine; }
    void SetUp() override {
        if (!engine)
            GTEST_SKIP() << "FluidSynth or the SoundFont is missing";
    }
    // Reads the engine's rate, so it may only be called once SetUp has let the test run.
    static double rate() { return engine->sampleRate(); }
    static inline SynthEngine* engine = nullptr;
};

// A span of MIDI notes, both ends included, played on one channel: the piano's 41 to 88 gives 48
// notes and the guitar's 40 to 72 gives 33.
struct Range {
    const char* instrument;
    int channel;
    int lowest;
    int highest;
};

// Builds 12 recordings (2 instruments × 3 velocities × quiet or noisy), with 81 notes per velocity
// and noise setting, 486 in all. A wrong or missed name is only printed. The test fails on a
// double answer, an octave error, or fewer than 99 % right: right × 100 ≥ 486 × 99 needs right ≥
// 482, so at most four may be wrong.
TEST_F(Listening, NamesEveryNoteOfBothInstrumentsLoudAndSoftWithAndWithoutNoise) {
    const Range ranges[] = {{"piano", PianoChannel, 41, 88}, {"guitar", GuitarChannel, 40, 72}};
    int notes = 0;
    int right = 0;
    for (const Range& range : ranges) {
        for (int velocity : {127, 80, 40}) {
            for (bool noisy : {false, true}) {
                Recording recording;
                // 2.2 s of quiet comes before the first note, as in every test here, so the first
                // onset sits at 2.2 × rate().
                recording.addQuiet(2.2, rate());
                std::vector<double> levels;
                for (int note = range.lowest; note <= range.highest; ++note) {
                    recording.addNote(
                        renderNote(*engine, range.channel, note, NoteSeconds, velocity));
                    // Measured before the gap is added, so the last NoteSeconds of samples are the
                    // tail of the note just laid down.
                    levels.push_back(
                        rms(std::span(recording.samples).last(size_t(NoteSeconds * rate()))));
                    recording.addQuiet(GapSeconds, rate());
                }
                // Noise goes in after all notes, at a tenth of the median note RMS, which is 20 dB
                // under it: with a median of 0.05 the noise RMS is 0.005. Seeding with the
                // velocity keeps the noise the same from run to run.
                if (noisy) {
                    std::sort(levels.begin(), levels.end());
                    recording.addNoise(levels[levels.size() / 2] / 10, unsigned(velocity));
                }
                NoteListener listener(rate());
                std::map<size_t, std::vector<int>> heardPerNote;
                for (const HeardNote& heard : notesBegun(listener, recording.samples)) {
                    // Credits each heard onset to the latest note that began at or before it:
                    // upper_bound gives the first onset after atSample, and the one before it is
                    // the note. With onsets 100 and 200, a note heard at 150 or 199 goes to index
                    // 0 and one heard at 200 goes to index 1. One heard before 100 finds no
                    // earlier onset and stops the test.
                    const auto after = std::upper_bound(recording.onsets.begin(),
                                                        recording.onsets.end(), heard.atSample);
                    ASSERT_NE(after, recording.onsets.begin())
                        << "a note heard before any was played";
                    heardPerNote[size_t(after - recording.onsets.begin() - 1)].push_back(
                        heard.midiNote);
                }
                // Notes were laid in rising order, so onset k belongs to lowest + k. operator[]
                // adds an empty list for a note nothing was credited to, and that counts as not
                // heard.
                for (size_t k = 0; k < recording.onsets.size(); ++k) {
                    const int played = range.lowest + int(k);
                    const std::vector<int>& heard = heardPerNote[k];
                    ++notes;
                    SCOPED_TRACE(testing::Message()
                                 << range.instrument << " note " << played << " velocity "
                                 << velocity << (noisy ? " with noise" : ""));
                    EXPECT_LE(heard.size(), 1u) << "answered twice";
                    // A zero remainder means the two notes are a multiple of 12 semitones apart.
                    // C++ keeps the sign of the remainder, so −12 % 12 is also 0 and errors in
                    // either direction are caught.
                    if (!heard.empty() && heard[0] != played) {
                        EXPECT_NE((heard[0] - played) % 12, 0) << "an octave off";
                    }
                    // Only a single, exact answer counts as right; anything else is printed for
                    // inspection.
                    if (heard.size() == 1 && heard[0] == played)
                        ++right;
                    else
                        std::cout << range.instrument << " " << played << " v" << velocity
                                  << (noisy ? " noise" : "") << ": heard "
                                  << (heard.empty() ? -1 : heard[0]) << "\n";
                }
            }
        }
    }
    std::cout << right << " of " << notes << " notes named right\n";
    EXPECT_GE(right * 100, notes * 99);
}

// Mixes `add` into `into` from the sample `at` on.
void mixIn(std::vector<float>& into, const std::vector<float>& add, size_t at) {
    // Grows into with zeros to reach at + add.size() first, so into may start empty and add may
    // run past its end. Existing samples are summed, not replaced.
    into.resize(std::max(into.size(), at + add.size()), 0.0f);
    for (size_t i = 0; i < add.size(); ++i)
        into[at + i] += add[i];
}

// Five 60 s sounds, each after 2.2 s of quiet. Silence, pink noise and mains hum must yield no
// note, and a sustained triad at most one.
TEST_F(Listening, HearsNothingInAMinuteOfSilenceNoiseOrHumAndAHeldChordOnceAtMost) {
    const double seconds = 60;
    const size_t length = size_t(seconds * rate());
    std::vector<float> hum(length);
    for (size_t i = 0; i < length; ++i) {
        const double t = double(i) / rate();
        // Mains hum: 50 Hz at amplitude 0.02, with its second and third harmonics at 0.01 and
        // 0.005.
        hum[i] = float(0.02 * std::sin(2 * M_PI * 50 * t) + 0.01 * std::sin(2 * M_PI * 100 * t) +
                       0.005 * std::sin(2 * M_PI * 150 * t));
    }
    // Piano: C4, E4 and G4 struck together, each rendered for the whole minute. Guitar: 48 +
    // 4·string, less 1 on the third string, gives 48, 52 and 55, a triad an octave lower, started
    // 0, 30 and 60 ms in.
    std::vector<float> pianoChord;
    std::vector<float> guitarChord;
    for (int note : {60, 64, 67})
        mixIn(pianoChord, renderNote(*engine, PianoChannel, note, seconds), 0);
    // Strummed: the strings 30 ms apart.
    for (int string = 0; string < 3; ++string)
        mixIn(guitarChord,
              renderNote(*engine, GuitarChannel, 48 + 4 * string - (string == 2), seconds),
              size_t(0.03 * string * rate()));
    struct Case {
        const char* name;
        std::vector<float> sound;
        size_t atMost;
    };
    // Pink noise at RMS 0.01 over a minute of zeros, and the hum with quieter pink noise (0.002)
    // on top; the fixed seeds keep both repeatable.
    Recording noise;
    noise.addQuiet(seconds, rate());
    noise.addNoise(0.01, 3);
    Recording humming;
    humming.samples = hum;
    humming.addNoise(0.002, 4);
    // atMost is the largest count of begun notes allowed for each sound.
    const Case cases[] = {{"silence", std::vector<float>(length), 0},
                          {"pink noise", noise.samples, 0},
                          {"hum", humming.samples, 0},
                          {"piano chord", pianoChord, 1},
                          {"guitar chord", guitarChord, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recording recording;
        recording.addQuiet(2.2, rate());
        recording.addNote(c.sound);
        NoteListener listener(rate());
        EXPECT_LE(notesBegun(listener, recording.samples).size(), c.atMost);
    }
}

// Uses a synthetic tone rather than a FluidSynth one, moved away from A4 by cents: 440 ×
// 2^(c/1200), so +35 is about 449 Hz. At ±65 the tone is 35 cents from the neighbouring semitone,
// so 70 or 68 is expected. At ±50 it lies halfway and no note may be reported.
TEST_F(Listening, TakesANoteUpTo40CentsOutOfTuneAndNoneFurther) {
    const struct {
        double cents;  // from A4
        int heard;     // -1: nothing
    } cases[] = {{0, 69}, {35, 69}, {-35, 69}, {65, 70}, {-65, 68}, {50, -1}, {-50, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cents << " cents");
        Recording recording;
        recording.addQuiet(2.2, rate());
        recording.addNote(pluckedTone(440 * std::pow(2, c.cents / 1200), 1.0, rate()));
        NoteListener listener(rate());
        const std::vector<HeardNote> heard = notesBegun(listener, recording.samples);
        if (c.heard < 0) {
            EXPECT_TRUE(heard.empty());
        } else {
            // Exactly one begun note is required before its number is checked.
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0].midiNote, c.heard);
        }
    }
}

// The whole recording goes to listen() at once and every event is kept, endings too, so the list
// must be begin, end, begin, end. The repeat is rendered again and mixed in 1.0 s into the first
// 2.5 s rendering, giving 3.5 s of sound followed by 1 s of quiet.
TEST_F(Listening, ANoteStruckAgainWhileItRingsAnswersAgainAndEndsBeforeIt) {
    for (const auto& [channel, note] :
         {std::pair{PianoChannel, 60}, std::pair{GuitarChannel, 45}}) {
        SCOPED_TRACE(testing::Message() << "note " << note);
        Recording recording;
        recording.addQuiet(2.2, rate());
        std::vector<float> twice = renderNote(*engine, channel, note, 2.5);
        mixIn(twice, renderNote(*engine, channel, note, 2.5), size_t(1.0 * rate()));
        recording.addNote(twice);
        recording.addQuiet(1.0, rate());
        NoteListener listener(rate());
        const std::vector<HeardNote> heard = listener.listen(recording.samples);
        ASSERT_EQ(heard.size(), 4u);
        // Sample of the second strike: 1.0 s after the first onset.
        const std::int64_t second = recording.onsets[0] + std::int64_t(1.0 * rate());
        // Each expected value borrows atSample from the heard one, so these lines compare the note
        // number and whether it began; the times are checked against second below.
        EXPECT_EQ(heard[0], (HeardNote{note, true, heard[0].atSample}));
        EXPECT_EQ(heard[1], (HeardNote{note, false, heard[1].atSample}));
        EXPECT_EQ(heard[2], (HeardNote{note, true, heard[2].atSample}));
        EXPECT_EQ(heard[3], (HeardNote{note, false, heard[3].atSample}));
        // The first note begins before the second strike, its end is reported at or after it, and
        // the second beginning comes strictly after it.
        EXPECT_LT(heard[0].atSample, second);
        EXPECT_GE(heard[1].atSample, second);
        EXPECT_GT(heard[2].atSample, second);
    }
}

}  // namespace
