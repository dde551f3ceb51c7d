// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The three ways of answering.
enum class Instrument : std::uint8_t { Guitar, Piano, NoteNames };

// The staff shown: both staves joined, the treble staff, the bass staff, or
// one staff with the C clef on its middle line (alto) or its fourth (tenor).
enum class ClefMode : std::uint8_t { Both, Treble, Bass, Alto, Tenor };
