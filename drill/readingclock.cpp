// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readingclock.h"

#include <utility>

namespace {
unsigned bitOf(ReadingPause reason) {
    return 1u << unsigned(reason);
}
}  // namespace

ReadingClock::ReadingClock(MsClock now) : m_now(std::move(now)), m_runningFrom(m_now()) {}

void ReadingClock::start() {
    m_banked = 0;
    m_runningFrom = m_now();
}

void ReadingClock::pause(ReadingPause reason) {
    // Only the first reason to arrive banks the running stretch; later ones just add their bit, so
    // no stretch is counted twice.
    if (!isPaused())
        m_banked += m_now() - m_runningFrom;
    m_pauses |= bitOf(reason);
}

void ReadingClock::resume(ReadingPause reason) {
    // A reason not held is ignored, so a stray resume cannot restart the clock; it restarts only
    // once the last bit clears.
    if (!(m_pauses & bitOf(reason)))
        return;
    m_pauses &= ~bitOf(reason);
    if (!isPaused())
        m_runningFrom = m_now();
}

qint64 ReadingClock::elapsedMs() const {
    // While paused only the banked time counts; otherwise the stretch since m_runningFrom is
    // added.
    return isPaused() ? m_banked : m_banked + m_now() - m_runningFrom;
}
