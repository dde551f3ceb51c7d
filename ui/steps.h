// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One tick of a window growing or shrinking along one side, in twips;
// `done` stops the animation.
struct SizeStep {
    double size;
    bool done;
};

// A window folding shut by rows of 120 twips: shut, at height 0, once less
// than 120 would be left.
inline SizeStep foldShutStep(double height) {
    const double shrunk = height - 120;
    if (shrunk < 120)
        return {0, true};
    return {shrunk, false};
}
