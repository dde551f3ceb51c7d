// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <vector>

#include "statistics.h"

// The latest rounds as bars of their score out of 16, with a line through
// the notes read per minute.
class RoundChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int Shown = 16;  // rounds, the latest
    explicit RoundChart(QWidget* parent);
    void setRounds(const std::vector<RoundScore>& rounds);
    const std::vector<RoundScore>& rounds() const { return m_rounds; }
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<RoundScore> m_rounds;
};
