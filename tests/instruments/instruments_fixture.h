// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "frmhuvud.h"
#include "instruments.h"
#include "wiring.h"

inline const QColor Black(0, 0, 0), White(255, 255, 255), Green(0, 255, 0), Red(255, 0, 0);

// The main window with its instruments, a clock the test sets, and notes the
// test chooses.
class InstrumentsTest : public ::testing::Test {
protected:
    FrmHuvud form{[] { return 0.5; }};
    qint64 now = 0;  // ms, read by the piano's blink
    Instruments instruments{form, [this] { return now; }};

    InstrumentsTest() {
        wireInstruments(form, instruments);
        form.NewExercise();
    }

    // The notes from the one being asked onwards get these pitch codes.
    void ask(std::initializer_list<PitchCode> codes) {
        int note = form.noteIndex();
        for (PitchCode code : codes)
            form.setPitchForTest(note++, code);
    }

    FrmKlavier* keyboard() { return instruments.piano().frmKlavier(); }

    // Opens the piano window and lets it grow to its full height.
    FrmKlavier* openKeyboard() {
        instruments.piano().open(true);
        while (keyboard()->isOpening())
            keyboard()->TimerLoad_Timer();
        return keyboard();
    }

    // Closes the piano window and lets it fold shut and unload.
    void closeKeyboard() {
        instruments.piano().close();
        while (FrmKlavier* open = keyboard())
            open->TimerUnload_Timer();
    }
};
