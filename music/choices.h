// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The three ways of answering.
enum class Instrument { Guitar, Piano, NoteNames };

// The staff shown: both staves joined, the treble staff or the bass staff.
enum class ClefMode { Both, Treble, Bass };
