// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "companionrules.h"

WindowShell::CompanionRule keyboardRule(const Options& options) {
    // The lambdas capture options by reference, so each call reads the current choice, and the
    // Options object must outlive the returned rules.
    return {.wanted = [&options] { return options.instrument() == Instrument::Piano; },
            .opensAfterOpening = true};
}

WindowShell::CompanionRule chordViewerRule(const Options& options) {
    // Fields not named here keep CompanionRule's own defaults.
    return {.wanted = [&options] { return options.chordViewerWanted(); },
            .ownedWhenRestored = false,
            .followsTopWhileOpening = true,
            .shrinksBeforeFold = true};
}

WindowShell::CompanionRule statisticsRule(const Options& options) {
    return {.wanted = [&options] { return options.statisticsWanted(); }, .opensAfterOpening = true};
}
