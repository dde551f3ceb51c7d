// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes each note of the statistics drawing an item a screen reader can
// read ("G4: 3 av 4 rätt, median 1,2 s"). Installed once, before the first
// drawing is made.
void installStatisticsAccessibility();
