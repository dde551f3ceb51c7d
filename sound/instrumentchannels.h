// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The two instruments: their MIDI channels and General MIDI programs, counted
// from 0 as FluidSynth counts them.
inline constexpr int PianoChannel = 0;
inline constexpr int GuitarChannel = 1;
inline constexpr int AcousticGrandProgram = 0;
inline constexpr int NylonGuitarProgram = 24;
