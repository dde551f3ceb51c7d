// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

// Runs fn once, from the event loop, after the window has painted its first
// frame: work that can wait then stays out of the program's launch.
void afterFirstFrame(QWidget& window, std::function<void()> fn);
