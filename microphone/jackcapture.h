// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "capturestream.h"

// A recording through an input port "Klangvik" of the running JACK server,
// connected to its first physical capture port; nullopt when no JACK server
// answers. libjack is opened at run time.
std::optional<CaptureOpening> openJackCapture();
