// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps.h"

// The chord viewer grows open towards the right by 300 twips a tick until it
// is as wide as its frame, and shrinks back towards its left edge by the same
// step; a closing window at most 150 twips wide is shut.
inline constexpr double ViewerOpenWidth = 2700;

SizeStep viewerOpeningStep(double width);
SizeStep viewerClosingStep(double width);
