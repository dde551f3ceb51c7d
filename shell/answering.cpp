// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answering.h"

bool answersAccepted(MainWindowState window, bool modalBoxOpen) {
    // Any one of hidden, sliding or closing, or an unfinished opening, refuses answers, box or
    // not.
    const bool ready = window.opened && !window.hidden && !window.sliding && !window.closing;
    return ready && !modalBoxOpen;
}
