// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "capturestream.h"

// A recording from the default source of the PipeWire or PulseAudio server
// of the session, through PulseAudio's client library; NoInput when no
// server runs.
std::variant<std::unique_ptr<CaptureStream>, CaptureTrouble> openPulseCapture();
