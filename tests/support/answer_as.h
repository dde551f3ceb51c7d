// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "frmhuvud.h"

// Answers the note asked, right or wrong, through the main window's answer
// entry, as an instrument with no reaction of its own would.
inline void answerAs(FrmHuvud& form, bool correct) {
    const PitchCode asked = form.currentPitch();
    form.answer(correct ? asked : asked + 1);
}
