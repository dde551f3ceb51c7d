// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "options.h"
#include "windowshell.h"

// How each companion window follows the main window, as data: whether the
// user wants it comes from the options.

// The piano keyboard: wanted with the piano, opened when the main window's
// opening ends, above the main window.
WindowShell::CompanionRule keyboardRule(const Options& options);
// The chord viewer: reopened on its own after a restore, kept against the
// opening main window's top, and shrunk shut before the exit folds.
WindowShell::CompanionRule chordViewerRule(const Options& options);
// The statistics window: above the main window; wanted before the main
// window's opening ends, it opens then, after the keyboard window and clear
// of it.
WindowShell::CompanionRule statisticsRule(const Options& options);
