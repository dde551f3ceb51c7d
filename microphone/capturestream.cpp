// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "capturestream.h"

#include "alsacapture.h"
#include "jackcapture.h"
#include "pulsecapture.h"

// A nullopt from Pulse or JACK means that server was not found, so the next one is tried. A
// CaptureTrouble from a server that was found is returned as it is, and ALSA is the last choice.
CaptureOpening CaptureStream::openDefault() {
    if (std::optional<CaptureOpening> pulse = openPulseCapture())
        return std::move(*pulse);
    if (std::optional<CaptureOpening> jack = openJackCapture())
        return std::move(*jack);
    return openAlsaCapture();
}
