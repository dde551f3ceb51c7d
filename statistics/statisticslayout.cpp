// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statisticslayout.h"

#include <QCoreApplication>
#include <array>
#include <cmath>

namespace {

// The staff picture's top in the main window; the staves of the drawing
// leave room above it for the ledger lines of E6.
constexpr int MainStaffTop = 44;
constexpr int RoomAbove = 18;
// The note columns start right of the clefs.
constexpr int FirstColumn = 44;
constexpr int LastColumnEnd = HeatStaffSize.width() - 14;

constexpr double WidthStep = 600;

// The columns of one staff: how many places it has and which one a place is.
struct Columns {
    int count = 0;
    std::array<int, PlaceCount> index{};
};

const std::array<Columns, 3>& columns() {
    static const std::array<Columns, 3> table = [] {
        std::array<Columns, 3> t{};
        for (int n = 0; n < PlaceCount; ++n) {
            const NotePlace place = placeOfNumber(n);
            if (!placeOf(codeOf(place), place.sign))
                continue;
            Columns& c = t[heatSystemOf(place.sign)];
            c.index[n] = c.count++;
        }
        return t;
    }();
    return table;
}

}  // namespace

int heatStaffTop(int system) {
    return system * HeatSystemHeight + RoomAbove;
}

int heatSystemOf(Sign sign) {
    return sign == Sign::None ? 0 : sign == Sign::Sharp ? 1 : 2;
}

int heatY(int system, int mainWindowY) {
    return mainWindowY - MainStaffTop + heatStaffTop(system);
}

QRect heatNoteRect(NotePlace place) {
    const int system = heatSystemOf(place.sign);
    const Columns& c = columns()[system];
    // The signs stand left of their heads: those staves start a sign further in.
    const int first = FirstColumn + (place.sign == Sign::None ? 0 : 8);
    const int span = LastColumnEnd - NoteSize - first;
    const int left = first + c.index[placeNumber(place)] * span / (c.count - 1);
    return {left, heatY(system, noteTop(place.step)), NoteSize, NoteSize};
}

QColor heatColour(int right, int count) {
    const double share = count > 0 ? double(right) / count : 0;
    // Red to yellow raises the green, yellow to green lowers the red.
    const int red = share <= 0.5 ? 255 : int(std::lround(255 * (1 - share) * 2));
    const int green = share >= 0.5 ? 255 : int(std::lround(255 * share * 2));
    return {red, green, 0};
}

QLocale figuresLocale() {
    QLocale locale(QCoreApplication::translate("FrmStatistik", "sv_SE",
                                               "the locale whose numbers the statistics show"));
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString secondsText(qint32 ms) {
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
    width += WidthStep;
    if (width >= StatisticsOpenWidth)
        return {StatisticsOpenWidth, true};
    return {width, false};
}

SizeStep statisticsClosingStep(double width) {
    width -= WidthStep;
    if (width <= WidthStep)
        return {0, true};
    return {width, false};
}
