// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QSize>
#include <QString>

#include "statistics.h"
#include "steps.h"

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
