// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pianokeyboard.h"

#include "frmhuvud.h"

// The lambda handed to CompanionSlot makes a new FrmKlavier each time it is called, shown owned by
// the widget it is given. The clock is moved into the lambda.
PianoKeyboard::PianoKeyboard(FrmHuvud& main, MsClock clock)
    : CompanionSlot(main,
                    [&main, clock = std::move(clock)](QWidget* owner) {
                        auto* keyboard = new FrmKlavier(main, clock);
                        keyboard->showOwnedBy(owner);
                        return keyboard;
                    }),
      m_main(main) {}

// This hands the keyboard focus back to the main window.
void PianoKeyboard::closeRequested() {
    m_main.takeKeyboardFocus();
}

// With no piano window loaded, the answer is dropped.
void PianoKeyboard::answer(PitchCode key) {
    if (FrmKlavier* keyboard = frmKlavier())
        keyboard->answer(key);
}
