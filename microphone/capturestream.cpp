// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "capturestream.h"

#include "pulsecapture.h"

std::variant<std::unique_ptr<CaptureStream>, CaptureTrouble> CaptureStream::openDefault() {
    return openPulseCapture();
}
