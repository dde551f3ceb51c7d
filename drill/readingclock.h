// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "clock.h"

// Why the learner cannot be reading the note just now.
enum class ReadingPause {
    Hidden,  // the main window is hidden (or on its way)
    Box,     // a message box is open
    Menu,    // the pop-up menu or one of its submenus is open
};

// How long the note asked has been readable: from the moment it became the
// note asked (the previous answer, a new exercise, the result box closed) to
// now, leaving out every stretch during which the main window was hidden, a
// box was open or the menu was. Each reason pauses on its own; the clock runs
// when none holds.
class ReadingClock {
public:
    explicit ReadingClock(MsClock now = steadyMsClock());

    // A note has become the one asked: its time starts from zero (or from
    // the end of the pauses that hold now).
    void start();
    void pause(ReadingPause reason);
    void resume(ReadingPause reason);

    bool isPaused() const { return m_pauses != 0; }
    qint64 elapsedMs() const;

private:
    MsClock m_now;
    qint64 m_banked = 0;       // the note's time before the last resume
    qint64 m_runningFrom = 0;  // when the clock last started running
    unsigned m_pauses = 0;     // one bit per ReadingPause
};
