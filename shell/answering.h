// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the main window is doing when an answer arrives from outside it.
struct MainWindowState {
    bool opened = false;  // its opening animation has ended
    bool hidden = false;
    bool sliding = false;
    bool closing = false;
};

// An answer from outside the windows (a MIDI key) counts only while the main
// window stands open and still, and no box waits for the user.
bool answersAccepted(MainWindowState window, bool modalBoxOpen);
