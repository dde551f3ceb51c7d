// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>
#include <vector>

#include "sidegrowth.h"

// What the placing of a companion window (the statistics window, the chord
// viewer) takes into account. Logical pixels, on the virtual desktop.
struct CompanionRequest {
    QRect main;                // the main window
    std::vector<QRect> taken;  // the keyboard window and the other open companions
    QRect workArea;            // of the main window's monitor, without panels and trays
    QSize size;                // the companion fully open
    QSize minimum;             // the smallest it lays itself out in; its size if it cannot
    Side side;                 // the side of the main window its design gives it
};

// Where a companion opens, and which way it grows open.
struct CompanionPlace {
    QRect rect;
    bool growsLeft;  // left of the main window it grows from its right edge
};

// The companion covers neither the main window nor a window taken and lies
// wholly in the work area: against the side its design gives it, else
// against the other side, else below, else above, as near to the main
// window's top left as it can. Where no place of its size is free, it gets
// the largest free place down to its minimum; where not even that is free,
// it stands against its side within the work area.
CompanionPlace placeCompanion(const CompanionRequest& request);

// The place as the side-growth helper takes it, in twips.
SidePlace sidePlaceOf(const CompanionPlace& place);

// The monitor a window stands on, as an index into monitors: the one that
// holds its centre, else the one it overlaps most; -1 where it is on none.
int monitorOf(const QRect& window, const std::vector<QRect>& monitors);

// Whether an open companion is placed again after the main window moved
// from `before` to `after`: always when the main window went to another
// monitor; on the same monitor, only when it now covers the companion.
bool placedAgain(const QRect& before, const QRect& after, const std::vector<QRect>& monitors,
                 const QRect& companion);
