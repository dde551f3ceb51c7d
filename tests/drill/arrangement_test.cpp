// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "arrangement.h"

// Each row gives the expected arrangement for one instrument and rotation. Only the guitar's neck
// picture depends on rotation: 1 unrotated, 0 rotated. Only note names leave lowestBand empty.
TEST(Arrangement, EachInstrumentHasItsOwn) {
    struct Case {
        Instrument instrument;
        bool rotated;
        int neckPicture;
        bool noteNameBox, signsMenu;
        std::optional<bool> lowestBand;
        bool rotateEntry;
    };
    const Case cases[] = {
        {Instrument::Guitar, false, 1, false, true, false, true},
        {Instrument::Guitar, true, 0, false, true, false, true},
        {Instrument::Piano, false, -1, false, true, true, false},
        {Instrument::Piano, true, -1, false, true, true, false},
        {Instrument::NoteNames, false, -1, true, false, std::nullopt, false},
    };
    for (const Case& c : cases) {
        const Arrangement a = arrangementFor(c.instrument, c.rotated);
        // Tags any failure with the instrument's numeric value, because all rows share the same
        // assertion lines.
        SCOPED_TRACE(int(c.instrument));
        EXPECT_EQ(a.neckPicture, c.neckPicture);
        EXPECT_EQ(a.noteNameBox, c.noteNameBox);
        EXPECT_EQ(a.signsMenu, c.signsMenu);
        EXPECT_EQ(a.lowestBand, c.lowestBand);
        EXPECT_EQ(a.rotateEntry, c.rotateEntry);
    }
}
