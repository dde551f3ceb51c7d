// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "staff.h"
#include "statistics.h"
#include "steps.h"

// The statistics window's drawing of the notes: three grand staves one
// under the other, the naturals, the sharps and the flats, each note place
// at a fixed column in rising pitch. Pixels from the drawing's top left.
inline constexpr int HeatSystemHeight = 118;
inline constexpr QSize HeatStaffSize{448, 3 * HeatSystemHeight};
// Where the staff picture's top stands in each staff.
int heatStaffTop(int system);
// The staff a place is drawn on (0 naturals, 1 sharps, 2 flats) and the
// box of its note head.
int heatSystemOf(Sign sign);
QRect heatNoteRect(NotePlace place);
// A height given as the main window's y, moved onto a staff of the drawing.
int heatY(int system, int mainWindowY);

// From red (every answer wrong) through yellow to green (every answer
// right), the colours of the answered notes at either end.
QColor heatColour(int right, int count);

// "G4: 3 av 4 rätt, median 1,2 s", in the translation's language and numbers.
QString noteFiguresText(const NoteSummary& note);
// The locale of the numbers in the window's texts: the one the translation names.
QLocale figuresLocale();
QString secondsText(qint32 ms);

// The window grows open from the main window's edge by 600 twips a tick and
// shrinks back by the same step; it is shut once 600 twips or less would be left.
inline constexpr QSize StatisticsDesignedSize{676, 384};
inline constexpr double StatisticsOpenWidth = StatisticsDesignedSize.width() * 15;
SizeStep statisticsOpeningStep(double width);
SizeStep statisticsClosingStep(double width);
// Where the screen has no free place of its full size, the window scrolls
// in a smaller one, down to a part of the staves and the rounds' heading.
inline constexpr QSize StatisticsMinimumSize{320, 200};
