// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "capturestream.h"

// A recording from ALSA's default capture device, for a system with no sound
// server. libasound is opened at run time.
CaptureOpening openAlsaCapture();
