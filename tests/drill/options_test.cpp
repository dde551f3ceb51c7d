// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <QSignalSpy>

#include "options.h"

namespace {

using BandFlags = std::array<bool, BandCount>;

// Reads bandChecked for every band index from 0 to BandCount - 1 into one array, so a test can
// compare all six flags in a single assertion. The loop fills every slot, so the array needs no
// initial value.
BandFlags checkedBands(const Options& options) {
    BandFlags bands;
    for (int k = 0; k < BandCount; ++k)
        bands[k] = options.bandChecked(k);
    return bands;
}

// Reads bandShown for every band in the same way. It differs from checkedBands only where a band
// is hidden, as the guitar hides the last one, index 5.
BandFlags shownBands(const Options& options) {
    BandFlags bands;
    for (int k = 0; k < BandCount; ++k)
        bands[k] = options.bandShown(k);
    return bands;
}

}  // namespace

// A fresh Options has the piano and both clefs, and sharps, flats, neck rotation, the chord viewer
// and sound all off. Every band is checked and shown.
TEST(Options, StartAsTheProgramStarts) {
    const Options options;
    EXPECT_EQ(options.instrument(), Instrument::Piano);
    EXPECT_EQ(options.clef(), ClefMode::Both);
    EXPECT_FALSE(options.sharps() || options.flats() || options.neckRotated() ||
                 options.chordViewerWanted() || options.soundWanted());
    EXPECT_EQ(checkedBands(options), BandFlags({true, true, true, true, true, true}));
    EXPECT_EQ(shownBands(options), BandFlags({true, true, true, true, true, true}));
}

// Each instrument chosen after a piano with signs on and bands unchecked.
TEST(Options, AnInstrumentChosenSetsItsSignsAndBands) {
    // chosen is passed to chooseInstrument in order. signsKept says whether sharps and flats are
    // both still on afterwards. checked and shown are the expected band flags after the last
    // choice.
    struct Case {
        std::vector<Instrument> chosen;
        bool signsKept;
        BandFlags checked, shown;
    };
    const BandFlags all{true, true, true, true, true, true};
    const BandFlags noLowest{true, true, true, true, true, false};
    const Case cases[] = {
        {{Instrument::Piano}, true, all, all},
        {{Instrument::Guitar}, true, noLowest, noLowest},
        {{Instrument::NoteNames}, false, all, all},
        // Note names leave the lowest band hidden where the guitar hid it, but
        // checked like every other.
        {{Instrument::Guitar, Instrument::NoteNames}, false, all, noLowest},
        {{Instrument::Guitar, Instrument::Piano}, true, all, all},
    };
    // Each case starts from new Options with both signs on and bands 0 and 3 unchecked. The piano
    // then checks all six bands again, while the guitar checks every band but the one it hides.
    for (const Case& c : cases) {
        Options options;
        options.setSharps(true);
        options.setFlats(true);
        options.setBandChecked(0, false);
        options.setBandChecked(3, false);
        // Counts instrumentChosen emissions, one per chooseInstrument call.
        QSignalSpy chosen(&options, &Options::instrumentChosen);
        for (Instrument instrument : c.chosen)
            options.chooseInstrument(instrument);
        EXPECT_EQ(chosen.size(), int(c.chosen.size()));
        EXPECT_EQ(options.instrument(), c.chosen.back());
        // This compares sharps() && flats(), so false only proves that at least one of the two was
        // turned off.
        EXPECT_EQ(options.sharps() && options.flats(), c.signsKept);
        EXPECT_EQ(checkedBands(options), c.checked);
        EXPECT_EQ(shownBands(options), c.shown);
    }
}

// The piano and both clefs are already the defaults, yet choosing them still emits each signal
// once. The instrument signal carries the chosen instrument.
TEST(Options, ChoosingTheSameInstrumentOrClefAgainStillCounts) {
    Options options;
    QSignalSpy instrument(&options, &Options::instrumentChosen);
    QSignalSpy clef(&options, &Options::clefChosen);
    options.chooseInstrument(Instrument::Piano);
    options.chooseClef(ClefMode::Both);
    ASSERT_EQ(instrument.size(), 1);
    // The first emission's first argument.
    EXPECT_EQ(instrument[0][0].value<Instrument>(), Instrument::Piano);
    EXPECT_EQ(clef.size(), 1);
}

// Unchecking is refused for the last band that is both shown and checked.
TEST(Options, TheLastShownCheckedBandStaysChecked) {
    struct Case {
        const char* what;
        Instrument instrument;
        std::vector<int> unchecked;  // in this order
        BandFlags expected;
    };
    const Case cases[] = {
        {"five of six",
         Instrument::Piano,
         {0, 1, 2, 3, 4},
         {false, false, false, false, false, true}},
        {"then the sixth",
         Instrument::Piano,
         {0, 1, 2, 3, 4, 5},
         {false, false, false, false, false, true}},
        {"the guitar's hidden band does not count",
         Instrument::Guitar,
         {0, 1, 2, 3, 4},
         {false, false, false, false, true, false}},
    };
    // Five of six leaves band 5. Unchecking band 5 then is refused. On the guitar, band 5 is
    // hidden and already unchecked, so band 4 is the last shown band and stays checked.
    for (const Case& c : cases) {
        Options options;
        options.chooseInstrument(c.instrument);
        // The spy starts after chooseInstrument, so only setBandChecked's emissions are counted.
        QSignalSpy changed(&options, &Options::bandsChanged);
        for (int band : c.unchecked)
            options.setBandChecked(band, false);
        EXPECT_EQ(checkedBands(options), c.expected) << c.what;
        // Every click is reported, the refused one too, so its box shows it.
        EXPECT_EQ(changed.size(), int(c.unchecked.size())) << c.what;
    }
}

// drawRules snapshots the choices. Sharps stay at their default, off. bandChecked holds band 2
// unchecked by hand and band 5 unchecked by the guitar.
TEST(Options, DrawRulesFollowTheChoices) {
    Options options;
    options.chooseInstrument(Instrument::Guitar);
    options.setFlats(true);
    options.setBandChecked(2, false);
    const DrawRules rules = options.drawRules();
    EXPECT_TRUE(rules.guitar);
    EXPECT_FALSE(rules.sharps);
    EXPECT_TRUE(rules.flats);
    EXPECT_EQ(rules.bandChecked, BandFlags({true, true, false, true, true, false}));
}

// These setters signal only on a real change. The second setChordViewerWanted(true) is silent, and
// so is setSoundWanted(false), since sound is already off.
TEST(Options, WantedWindowsAndSoundReportOnlyChanges) {
    Options options;
    QSignalSpy viewer(&options, &Options::chordViewerWantedChanged);
    QSignalSpy sound(&options, &Options::soundWantedChanged);
    options.setChordViewerWanted(true);
    options.setChordViewerWanted(true);
    options.setSoundWanted(false);
    options.setSoundWanted(true);
    EXPECT_TRUE(options.chordViewerWanted());
    EXPECT_TRUE(options.soundWanted());
    EXPECT_EQ(viewer.size(), 1);
    EXPECT_EQ(sound.size(), 1);
}
