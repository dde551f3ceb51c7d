// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "companion.h"
#include "frmklavier.h"

class FrmHuvud;

// The piano keyboard window as the rest of the program sees it: loaded when
// it opens, unloaded with all its state when its closing ends.
class PianoKeyboard : public CompanionSlot {
public:
    PianoKeyboard(FrmHuvud& main, MsClock clock);

    FrmKlavier* frmKlavier() const { return static_cast<FrmKlavier*>(window()); }

    // The piano's answer entry: a key of this pitch pressed, whatever pressed it.
    void answer(PitchCode key);

protected:
    // The window stays with "&Piano"; Escape or a close from the window
    // manager gives the keys back to the main window.
    void closeRequested() override;

private:
    FrmHuvud& m_main;
};
