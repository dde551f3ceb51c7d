// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QObject;

// Runs the action from the event loop once the click under way (if any) is
// over: a box opened while a mouse button is down would take the release
// from the control that had the press, which would then stay down and never
// be clicked. Nothing runs if the context is destroyed first.
void runAfterTheClick(QObject* context, std::function<void()> action);
