// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <functional>

// An animation that takes one step per tick of a timer of its own. A step
// returns true when it has ended the animation: the ticking then stops and
// `ended` runs. Tests call tick() in place of the timer.
class TickAnimation {
public:
    TickAnimation(int milliseconds, std::function<bool()> step,
                  std::function<void()> ended = nullptr);

    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }
    bool isRunning() const { return m_timer.isActive(); }
    // One step; true when it ended the animation.
    bool tick();

private:
    QTimer m_timer;
    std::function<bool()> m_step;
    std::function<void()> m_ended;
};
