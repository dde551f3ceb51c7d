// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QScrollArea>

#include "companion.h"
#include "confusionlist.h"
#include "heatstaff.h"
#include "roundchart.h"
#include "shapes.h"
#include "statistics.h"
#include "statisticslayout.h"

// The statistics window: every note asked on a grand staff, coloured from
// red (mostly missed) to green (always right); the latest rounds; the wrong
// answers given most often. It reads the statistics it is given, grows open
// beside the main window and shrinks shut again.
class FrmStatistik : public CompanionFrame {
    Q_OBJECT
public:
    static constexpr QSize DesignedSize = StatisticsDesignedSize;
    static constexpr int ConfusionsShown = 6;

    explicit FrmStatistik(const Statistics& statistics);

    // The load: placed beside the main window, opening started, shown with
    // the owner.
    void Form_Load(const KWindow& main, QWidget* owner = nullptr);
    // Draws the figures again, after an answer.
    void refresh();
    void placeAgain(const KWindow& main) override;

    RectShape* Shape1;
    QLabel* picTitle;
    HeatStaff* picNoter;
    QLabel* lblTom;
    QLabel* lblNot;
    QLabel* lblOmgangar;
    RoundChart* picOmgangar;
    QLabel* lblForvaxlingar;
    ConfusionList* lblForvaxlingLista;
    QLabel* lblForvaxlingAntal;

protected:
    bool growStep() override;
    bool shrinkStep() override;

private:
    void showPointedNote();
    // Beside the main window, laid out for the room it has there; the width
    // is left to the caller.
    void standBeside(const KWindow& main);
    void scrollIn(QSize room);
    void setWidthAtPlace(double width);

    const Statistics& m_statistics;
    SidePlace m_place{false, 0};
    double m_openWidth = StatisticsOpenWidth;
    QScrollArea* m_scroll = nullptr;  // made once the window has less room than its design
};
