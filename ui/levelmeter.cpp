// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelmeter.h"

#include <QPainter>
#include <algorithm>

#include "accessiblerole.h"

// The meter reports itself to accessibility tools as a progress bar.
LevelMeter::LevelMeter(QWidget* parent) : QWidget(parent) {
    setAccessibleRole(this, QAccessible::ProgressBar);
}

void LevelMeter::setLevel(double level) {
    // The level is clamped before it is compared, so setLevel(1.7) on a full meter repaints
    // nothing.
    level = std::clamp(level, 0.0, 1.0);
    if (level == m_level)
        return;
    m_level = level;
    update();
}

void LevelMeter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The frame is one pixel smaller, so the one-pixel outline ends on the widget's last column
    // and row.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.setPen(QColor(0, 0, 128));
    painter.setBrush(Qt::white);
    painter.drawRect(frame);
    // The result is truncated: a widget 101 wide at level 0.5 gives int(0.5 * 99) = 49 green
    // columns.
    const int filled = int(m_level * (frame.width() - 1));
    painter.fillRect(QRect(frame.left() + 1, frame.top() + 1, filled, frame.height() - 1),
                     QColor(0, 160, 0));
}
