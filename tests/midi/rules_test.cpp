// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "heldkeys.h"
#include "midinote.h"
#include "midisources.h"
#include "midisystem.h"
#include "struckkeys.h"

namespace {

using Kind = MidiNoteEvent::Kind;

// Status bytes 0x90 to 0x9F are note-on on channels 1 to 16, and 0x80 to 0x8F are note-off; a
// note-on with velocity 0 counts as a release. Any other status, a note message cut short, or an
// empty message gives no event.
TEST(ClassifyMidiMessage, KeysOnAnyChannelAndNothingElse) {
    struct Case {
        std::vector<unsigned char> message;
        std::optional<MidiNoteEvent> expected;
    };
    const Case cases[] = {
        {{0x90, 60, 100}, MidiNoteEvent{Kind::Press, 60}},
        {{0x9F, 21, 1}, MidiNoteEvent{Kind::Press, 21}},     // channel 16, softest touch
        {{0x90, 60, 0}, MidiNoteEvent{Kind::Release, 60}},   // note-on at velocity 0
        {{0x80, 60, 64}, MidiNoteEvent{Kind::Release, 60}},  // note-off
        {{0x85, 108, 0}, MidiNoteEvent{Kind::Release, 108}},
        {{0xA0, 60, 50}, std::nullopt},                     // aftertouch
        {{0xB0, 64, 127}, std::nullopt},                    // sustain pedal
        {{0xC0, 5}, std::nullopt},                          // program change
        {{0xE0, 0, 64}, std::nullopt},                      // pitch bend
        {{0xF8}, std::nullopt},                             // clock
        {{0xFE}, std::nullopt},                             // active sensing
        {{0xF0, 0x7E, 0x90, 60, 100, 0xF7}, std::nullopt},  // sysex holding note-on bytes
        {{0x90, 60}, std::nullopt},                         // cut short
        {{}, std::nullopt},
    };
    // The status byte of the message, or -1 when the message is empty, names the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(classifyMidiMessage(c.message), c.expected)
            << "status " << (c.message.empty() ? -1 : int{c.message[0]});
}

// Only the names are compared, so the system of each source is not checked by these tests.
std::vector<std::string> names(const std::vector<MidiSource>& sources) {
    std::vector<std::string> result;
    for (const MidiSource& source : sources)
        result.push_back(source.name);
    return result;
}

// MidiInput's own ports on ALSA and JACK are dropped, and so are Midi Through ports, whether
// direct or through a2j; the remaining sources keep the order in which they were seen.
TEST(SourcesToConnect, LeavesOutOwnPortsAndMidiThrough) {
    const std::vector<MidiSource> seen = {
        {MidiSystem::Alsa, "Midi Through:Midi Through Port-0 14:0"},
        {MidiSystem::Alsa, "Klangvik:Klangvik 128:0"},
        {MidiSystem::Alsa, "USB Keyboard:USB Keyboard MIDI 1 20:0"},
        {MidiSystem::Jack, "Klangvik:Klangvik"},
        {MidiSystem::Jack, "a2j:Midi Through [14] (capture): Midi Through Port-0"},
        {MidiSystem::Jack, "vmpk:out"},
    };
    EXPECT_EQ(names(sourcesToConnect(seen)),
              (std::vector<std::string>{"USB Keyboard:USB Keyboard MIDI 1 20:0", "vmpk:out"}));
}

// A JACK port that bridges an ALSA device which is also in the list is dropped, so the keyboard is
// connected once, through ALSA. When that ALSA device is absent, or when the JACK port only shares
// a device's client name, the JACK port is kept.
TEST(SourcesToConnect, BridgedKeyboardAnswersOnceThroughAlsa) {
    struct Case {
        const char* what;
        std::vector<MidiSource> seen;
        std::vector<std::string> expected;
    };
    const MidiSource alsa{MidiSystem::Alsa, "Keystation 49:Keystation 49 MIDI 1 24:0"};
    const Case cases[] = {
        {"a2jmidid",
         {alsa, {MidiSystem::Jack, "a2j:Keystation 49 [24] (capture): Keystation 49 MIDI 1"}},
         {alsa.name}},
        {"PipeWire",
         {{MidiSystem::Jack, "Midi-Bridge:Keystation 49:(capture_0) Keystation 49 MIDI 1"}, alsa},
         {alsa.name}},
        {"older PipeWire, by port name",
         {alsa, {MidiSystem::Jack, "Midi-Bridge:Keystation 49 MIDI 1 (capture)"}},
         {alsa.name}},
        {"no ALSA: the bridged port is the keyboard",
         {{MidiSystem::Jack, "a2j:Keystation 49 [24] (capture): Keystation 49 MIDI 1"}},
         {"a2j:Keystation 49 [24] (capture): Keystation 49 MIDI 1"}},
        {"another device on ALSA",
         {{MidiSystem::Alsa, "Keystation 88:Keystation 88 MIDI 1 28:0"},
          {MidiSystem::Jack, "Midi-Bridge:Keystation 49:(capture_0) Keystation 49 MIDI 1"}},
         {"Keystation 88:Keystation 88 MIDI 1 28:0",
          "Midi-Bridge:Keystation 49:(capture_0) Keystation 49 MIDI 1"}},
        {"a JACK program with a device's name is no bridge",
         {alsa, {MidiSystem::Jack, "Keystation 49:out"}},
         {alsa.name, "Keystation 49:out"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(sourcesToConnect(c.seen)), c.expected) << c.what;
}

// The window is counted from the first key of a group. Trace {0, 20, 40, 60, 90}: 0 starts a
// group, 20 falls in it, 40 is 40 ms after 0 and starts a new group, 60 is 20 ms after 40, and 90
// starts a third group.
TEST(StruckTogether, KeysWithin30MsOfTheFirstAnswerOnce) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> millisecondsDown;
        std::vector<bool> answers;
    };
    const Case cases[] = {
        {"three keys within a millisecond", {0, 0, 1}, {true, false, false}},
        {"a chord spread over 29 ms", {1000, 1010, 1029}, {true, false, false}},
        {"just after the group", {0, 29, 31}, {true, false, true}},
        {"counted from the first key, not the last",
         {0, 20, 40, 60, 90},
         {true, false, true, false, true}},
        {"keys played one by one", {0, 400, 800}, {true, true, true}},
    };
    for (const Case& c : cases) {
        // A fresh rule is made for each case, so no group carries over from the case before.
        StruckTogether rule;
        std::vector<bool> answers;
        for (const std::int64_t ms : c.millisecondsDown)
            answers.push_back(rule.answers(ms));
        EXPECT_EQ(answers, c.answers) << c.what;
    }
}

// A key pressed twice without a release is held once, so the first release counts and the second
// does not. A release counts only on the inlet where that note is held.
TEST(HeldKeys, AReleaseCountsOnlyWhereItsKeyIsHeld) {
    HeldKeys held;
    held.press("alsa", 60);
    held.press("alsa", 60);  // no release came between
    held.press("jack", 62);
    EXPECT_FALSE(held.release("alsa", 62)) << "held on another inlet";
    EXPECT_FALSE(held.release("alsa", 64)) << "never pressed";
    EXPECT_TRUE(held.release("alsa", 60));
    EXPECT_FALSE(held.release("alsa", 60)) << "already up";
    EXPECT_TRUE(held.release("jack", 62));
}

// releaseFrom lets go of every key held on the named inlets and returns each note once, in
// ascending order: 60, held on both Keyboard A and jack, appears once. An inlet that holds nothing
// is ignored. Keys that were let go are no longer held, so their late releases return false, and
// releaseAll then returns the rest, here 60 from Keyboard B and 72.
TEST(HeldKeys, AnInletsKeysOrAllAreLetGoEachOnceAndTheirLateReleasesAreNone) {
    HeldKeys held;
    held.press("Keyboard A:out 20:0", 64);
    held.press("Keyboard A:out 20:0", 60);
    held.press("Keyboard B:out 24:0", 60);
    held.press("jack", 67);
    held.press("jack", 60);

    EXPECT_EQ(held.releaseFrom({"Keyboard A:out 20:0", "jack", "gone before"}),
              (std::vector<int>{60, 64, 67}));
    EXPECT_FALSE(held.release("Keyboard A:out 20:0", 64));
    EXPECT_FALSE(held.release("jack", 67));
    EXPECT_EQ(held.releaseFrom({"jack"}), std::vector<int>{});

    held.press("alsa", 72);
    EXPECT_EQ(held.releaseAll(), (std::vector<int>{60, 72}));
    EXPECT_FALSE(held.release("Keyboard B:out 24:0", 60));
    EXPECT_EQ(held.releaseAll(), std::vector<int>{});
}

// The ALSA sequencer device is always listed. The JACK file is /dev/shm/jack_<server>_<uid>_0,
// with default used for an empty server name. The PipeWire socket is added only when a runtime
// directory is given.
TEST(MidiSystem, LooksForTheSequencerThisUsersJackServerAndPipeWire) {
    struct Case {
        MidiSystemPlaces places;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {{"", "", 1000}, {"/dev/snd/seq", "/dev/shm/jack_default_1000_0"}},
        {{"studio", "", 0}, {"/dev/snd/seq", "/dev/shm/jack_studio_0_0"}},
        {{"", "/run/user/1000", 1000},
         {"/dev/snd/seq", "/dev/shm/jack_default_1000_0", "/run/user/1000/pipewire-0"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(midiSystemFiles(c.places), c.files)
            << c.places.jackServer << " " << c.places.runtimeDir;
}

}  // namespace
