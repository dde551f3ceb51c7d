// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statisticslayout.h"

#include <QCoreApplication>

namespace {

// Twips per tick, in both directions.
constexpr double WidthStep = 600;

}  // namespace

QLocale figuresLocale() {
    // The translation names the locale, so each language chooses its own decimal sign. With group
    // separators off, 1200 stays "1200".
    QLocale locale(QCoreApplication::translate("FrmStatistik", "sv_SE",
                                               "the locale whose numbers the statistics show"));
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString secondsText(qint32 ms) {
    // For example, 1234 ms gives 1.2 with one decimal, in the locale's decimal sign.
    return figuresLocale().toString(ms / 1000.0, 'f', 1);
}

QString noteFiguresText(const NoteSummary& note) {
    return QCoreApplication::translate("FrmStatistik", "%1: %2 av %3 rätt, median %4 s")
        .arg(pitchName(note.place))
        .arg(note.right)
        .arg(note.count)
        .arg(secondsText(note.medianMs));
}

SizeStep statisticsOpeningStep(double width) {
    // StatisticsOpenWidth is 676 × 15 = 10140. From 9000 the width goes to 9600, not done; the
    // next step would reach 10200, so it is held at 10140 and done.
    width += WidthStep;
    if (width >= StatisticsOpenWidth)
        return {StatisticsOpenWidth, true};
    return {width, false};
}

SizeStep statisticsClosingStep(double width) {
    // From 1100 the width drops to 500, which is at most 600, so it becomes 0 and done.
    width -= WidthStep;
    if (width <= WidthStep)
        return {0, true};
    return {width, false};
}
