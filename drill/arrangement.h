// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "choices.h"

// What the main window shows for each instrument.
struct Arrangement {
    int neckPicture;   // the picGitarr shown, or -1 for none
    bool noteNameBox;  // txtNotnamn and its caption lblSvar
    bool signsMenu;    // "&Förtecken"; where it is hidden, no signs are drawn
    // Check(5), whose band lies below the guitar's range: shown, or hidden and
    // unchecked; the note names leave it as it was.
    std::optional<bool> lowestBand;
    bool rotateEntry;  // "&Rotera gitarr"
};
// `rotated` is the check mark of "&Rotera gitarr": picture 0 is the turned neck.
Arrangement arrangementFor(Instrument instrument, bool rotated);
