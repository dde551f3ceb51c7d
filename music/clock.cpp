// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <memory>

MsClock steadyMsClock() {
    // The timer is shared, so every copy of the returned clock reads the same start and counts
    // from the moment steadyMsClock was called.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}

MsClock utcMsClock() {
    return &QDateTime::currentMSecsSinceEpoch;
}
