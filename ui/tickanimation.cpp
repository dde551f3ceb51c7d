// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tickanimation.h"

#include <utility>

TickAnimation::TickAnimation(int milliseconds, std::function<bool()> step,
                             std::function<void()> ended)
    : m_step(std::move(step)), m_ended(std::move(ended)) {
    m_timer.setInterval(milliseconds);
    // The timer is the connection's context, so the connection ends with the timer.
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { tick(); });
}

bool TickAnimation::tick() {
    // A step returning false leaves the timer running for the next tick.
    if (!m_step())
        return false;
    m_timer.stop();
    if (m_ended)
        m_ended();
    return true;
}
