// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's windows wired as they are at start, opened, with notes heard
// by the microphone answering in them.
#include "companionrules.h"
#include "frmhuvud.h"
#include "instruments.h"
#include "microphoneanswers.h"
#include "soundwiring.h"
#include "windowshell.h"
#include "wiring.h"

class AnsweringWindows {
public:
    // The clock tells when each note is heard.
    explicit AnsweringWindows(MsClock clock) : answers{form, instruments, shell, std::move(clock)} {
        shell.addCompanion(instruments.piano(), keyboardRule(form.options()));
        wireInstruments(form, instruments);
        wireShell(form, shell);
        wireMicrophone(form, answers, sound);
        shell.startOpening();
        form.show();
        while (shell.isOpening())
            shell.TimerLoad_Timer();
        while (keyboard()->isOpening())
            keyboard()->TimerLoad_Timer();
    }

    FrmKlavier* keyboard() { return instruments.piano().frmKlavier(); }
    void ask(PitchCode code) { form.setPitchForTest(form.noteIndex(), code); }

    FrmHuvud form{[] { return 0.5; }};
    Instruments instruments{form};
    WindowShell shell{form};
    SoundWiring sound{form};
    MicrophoneAnswers answers;
};
