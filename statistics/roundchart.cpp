// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "roundchart.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "heatstaff.h"

namespace {

// The round chart's figures and legend, smaller than the window's text.
QFont chartFont(QFont font) {
    // Scales the point size by 0.85, so a 10 pt window font gives 8.5 pt.
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

constexpr int PlotLeft = 22;  // room for the scores left of the bars

}  // namespace

RoundChart::RoundChart(QWidget* parent) : QWidget(parent) {}

void RoundChart::setRounds(const std::vector<RoundScore>& rounds) {
    // Keeps only the latest Shown rounds. With 20 rounds, `shown` is 16 and the copy starts at the
    // fifth, so the oldest four are dropped. With 5 rounds all five are kept.
    const size_t shown = std::min<size_t>(rounds.size(), Shown);
    m_rounds.assign(rounds.end() - qsizetype(shown), rounds.end());
    update();
}

// As wide as the legend below the bars, on two lines.
QSize RoundChart::minimumSizeHint() const {
    const QFontMetrics metrics(chartFont(font()));
    // The widest legend line decides the width: 12 pixels of swatch and gap before the score text,
    // 14 before the speed text. A height of 0 leaves the height to the layout.
    return {PlotLeft + std::max(12 + metrics.horizontalAdvance(tr("rätt av 16")),
                                14 + metrics.horizontalAdvance(tr("noter per minut"))),
            0};
}

void RoundChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFont small = chartFont(font());
    p.setFont(small);
    const QFontMetrics metrics(small);
    // The legend, on one line where it fits, else the speed's below the score's.
    const QString score = tr("rätt av 16"), speed = tr("noter per minut");
    // The speed entry starts 12 pixels after the end of the score text, because the score text
    // itself begins 12 pixels in.
    const int speedOffset = 24 + metrics.horizontalAdvance(score);
    // One line only when both entries, the speed's swatch and gap included, fit inside the
    // widget's width.
    const bool oneLine = PlotLeft + speedOffset + 14 + metrics.horizontalAdvance(speed) <= width();
    const int legendHeight = metrics.height() * (oneLine ? 1 : 2) + 4;
    // The top stands half a line down so a label centred on the top edge still fits. The 30 pixels
    // on the right hold the speed labels, and the bottom leaves room for the legend.
    const QRect plot(PlotLeft, metrics.height() / 2, width() - PlotLeft - 30,
                     height() - legendHeight - metrics.height() / 2 - 2);

    // The highest speed shown, rounded up to tens.
    double fastest = 0;
    for (const RoundScore& r : m_rounds)
        fastest = std::max(fastest, r.notesPerMinute);
    // For example, a fastest speed of 43.2 gives ceil(4.32) = 5, so the top is 50. Without rounds,
    // or below 10, the top is 10, so the division below never meets zero.
    const int speedTop = std::max(10, int(std::ceil(fastest / 10)) * 10);

    // The half-way line, then the axes.
    p.fillRect(plot.left(), plot.top() + plot.height() / 2, plot.width(), 1, QColor(40, 90, 190));
    // The left axis is one pixel taller than the plot so that it meets the bottom axis drawn at
    // plot.bottom() + 1.
    p.fillRect(plot.left(), plot.top(), 1, plot.height() + 1, Qt::black);
    p.fillRect(plot.left(), plot.bottom() + 1, plot.width(), 1, Qt::black);
    p.setPen(Qt::black);
    // The label boxes reach half a line above and below the plot, so top-aligned text centres on
    // the top edge and bottom-aligned text on the bottom edge.
    const QRect leftLabels(0, plot.top() - metrics.height() / 2, plot.left() - 3,
                           plot.height() + metrics.height());
    p.drawText(leftLabels, Qt::AlignRight | Qt::AlignTop, QStringLiteral("16"));
    p.drawText(leftLabels, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("0"));
    p.setPen(Qt::white);
    const QRect rightLabels(plot.right() + 4, leftLabels.top(), 30, leftLabels.height());
    p.drawText(rightLabels, Qt::AlignLeft | Qt::AlignTop, QString::number(speedTop));
    p.drawText(rightLabels, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("0"));

    // There are always Shown slots, so with fewer rounds the bars fill from the left and the right
    // stays empty.
    const double slot = double(plot.width()) / Shown;
    auto slotLeft = [&](size_t i) { return plot.left() + 1 + slot * double(i); };
    QPolygonF speeds;
    p.setRenderHint(QPainter::Antialiasing);
    for (size_t i = 0; i < m_rounds.size(); ++i) {
        const RoundScore& r = m_rounds[i];
        // For example, a score of 12 of 16 in a 100-pixel plot gives a bar 75 pixels high.
        const double h = plot.height() * r.score / double(NotesPerExercise);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(heatColour(r.score, NotesPerExercise));
        p.drawRect(QRectF(slotLeft(i) + 1.5, plot.bottom() + 1.5 - h, slot - 3, h));
        // The point stands at the slot's centre. Since speedTop is at least the fastest speed,
        // every point stays inside the plot.
        speeds << QPointF(slotLeft(i) + slot / 2,
                          plot.bottom() + 1 - plot.height() * r.notesPerMinute / speedTop);
    }
    p.setPen(QPen(Qt::white, 2));
    p.drawPolyline(speeds);
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1));
    for (const QPointF& point : speeds)
        p.drawEllipse(point, 2.5, 2.5);

    // The legend: a bar for the score, the white line for the speed.
    const int y = height() - legendHeight + 2;
    p.setRenderHint(QPainter::Antialiasing, false);
    // The legend's swatch takes the colour of a 12 of 16 score.
    p.fillRect(plot.left(), y + 2, 8, metrics.height() - 4, heatColour(12, NotesPerExercise));
    p.setPen(Qt::black);
    p.drawText(plot.left() + 12, y + metrics.ascent(), score);
    const QPoint speedAt =
        oneLine ? QPoint(plot.left() + speedOffset, y) : QPoint(plot.left(), y + metrics.height());
    p.fillRect(speedAt.x(), speedAt.y() + metrics.height() / 2 - 1, 10, 2, Qt::white);
    p.setPen(Qt::white);
    p.drawText(speedAt.x() + 14, speedAt.y() + metrics.ascent(), speed);
}
