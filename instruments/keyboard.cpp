// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboard.h"

std::optional<KeyRef> keyOfPitch(PitchCode code) {
    if (!isBlackKey(code)) {
        // White pitch codes count up from 3, so code 5 gives white key 2.
        const int i = int(code) - 3;
        if (i >= 0 && i < WhiteKeyCount)
            return KeyRef{false, i};
        return std::nullopt;
    }
    // Black codes are found by searching BlackKeys; no match gives no key.
    for (int j = 0; j < BlackKeyCount; ++j) {
        if (BlackKeys[j].code == code)
            return KeyRef{true, j};
    }
    return std::nullopt;
}

SizeStep keyboardOpeningStep(double height) {
    // From 0, the eighteenth step reaches 2160 and ends the opening.
    const double grown = height + 120;
    return {grown, grown >= 2100};
}
