// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the running JACK server has ports that play sound out loud (its
// system:playback_ ports), for FluidSynth's outputs to be connected to. Asks
// through libjack, opened at run time as FluidSynth's JACK output opens it.
bool jackHasPlaybackPorts();
