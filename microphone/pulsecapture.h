// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "capturestream.h"

// A recording from the default source of the PipeWire or PulseAudio server
// of the session, through PulseAudio's client library; nullopt when no
// server answers.
std::optional<CaptureOpening> openPulseCapture();
