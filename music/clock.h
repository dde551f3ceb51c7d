// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <functional>

// The program's one clock type: milliseconds from some origin. Whatever
// measures time takes one, so that tests can set the time.
using MsClock = std::function<qint64()>;

// Milliseconds from any fixed origin, never going back.
MsClock steadyMsClock();
// UTC milliseconds since the epoch.
MsClock utcMsClock();
