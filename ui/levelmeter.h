// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A thin bar that fills from the left as a level goes from 0 to 1.
class LevelMeter : public QWidget {
    Q_OBJECT
public:
    explicit LevelMeter(QWidget* parent = nullptr);

    double level() const { return m_level; }
    void setLevel(double level);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_level = 0;
};
