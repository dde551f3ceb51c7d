// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arrangement.h"

Arrangement arrangementFor(Instrument instrument, bool rotated) {
    // Only the guitar shows a neck picture and the rotate entry, and it hides the lowest band.
    // Only note names show the name box, and they hide the signs menu.
    switch (instrument) {
        case Instrument::Guitar:
            return {rotated ? 0 : 1, false, true, false, true};
        case Instrument::Piano:
            return {-1, false, true, true, false};
        case Instrument::NoteNames:
            return {-1, true, false, std::nullopt, false};
    }
    return {};
}
