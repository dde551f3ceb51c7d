// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statisticsviews.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "assets.h"
#include "statisticslayout.h"

namespace {

// The grand staff picture: its first columns hold the bar line and both
// clefs; the rest of each staff is drawn line by line.
constexpr int ClefColumns = 36;
constexpr int StaffPictureHeight = 91;
constexpr int StaffLineYs[] = {54, 62, 70, 78, 86, 102, 110, 118, 126, 134};
constexpr int StaffTopY = 54, StaffBottomY = 134;

// A ledger line reaches from 3 px left of its note to 12 px right of it.
void paintLedgerLine(QPainter& p, int noteLeft, int y) {
    p.fillRect(noteLeft - 3, y, 15, 1, Qt::black);
}

// The round chart's figures and legend, smaller than the window's text.
QFont chartFont(QFont font) {
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

constexpr int PlotLeft = 22;  // room for the scores left of the bars

}  // namespace

// The signs are written as the main window writes them.
HeatStaff::HeatStaff(QWidget* parent)
    : QWidget(parent),
      m_staff(assetPixmap(QStringLiteral("staff_both.png"))),
      m_signFont(QStringLiteral("Courier"), 12) {
    setMouseTracking(true);
    resize(HeatStaffSize);
}

void HeatStaff::setNotes(std::vector<NoteSummary> notes) {
    m_notes = std::move(notes);
    update();
    if (m_pointedPlace >= 0)
        emit pointedChanged();
}

std::optional<size_t> HeatStaff::noteAt(QPoint at) const {
    for (size_t i = 0; i < m_notes.size(); ++i) {
        if (heatNoteRect(m_notes[i].place).adjusted(-2, -2, 2, 2).contains(at))
            return i;
    }
    return std::nullopt;
}

std::optional<NoteSummary> HeatStaff::noteOf(int number) const {
    for (const NoteSummary& note : m_notes) {
        if (placeNumber(note.place) == number)
            return note;
    }
    return std::nullopt;
}

void HeatStaff::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<size_t> i = noteAt(event->position().toPoint());
    const int place = i ? placeNumber(m_notes[*i].place) : -1;
    if (place == m_pointedPlace)
        return;
    m_pointedPlace = place;
    update();
    emit pointedChanged();
}

void HeatStaff::leaveEvent(QEvent*) {
    if (m_pointedPlace < 0)
        return;
    m_pointedPlace = -1;
    update();
    emit pointedChanged();
}

// The lines and signs first, then the heads over them, smoothed.
void HeatStaff::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int system = 0; system < 3; ++system)
        paintStaff(p, system);
    p.setFont(m_signFont);
    p.setPen(Qt::black);
    const QFontMetrics metrics(m_signFont);
    for (const NoteSummary& note : m_notes)
        paintMarks(p, metrics, note.place);
    p.setRenderHint(QPainter::Antialiasing);
    for (const NoteSummary& note : m_notes)
        paintHead(p, note, placeNumber(note.place) == m_pointedPlace);
}

void HeatStaff::paintStaff(QPainter& p, int system) const {
    const qreal dpr = m_staff.devicePixelRatio();
    const int top = heatStaffTop(system);
    p.drawPixmap(QRectF(0, top, ClefColumns, StaffPictureHeight), m_staff,
                 QRectF(0, 0, ClefColumns * dpr, StaffPictureHeight * dpr));
    const int right = width() - 1;
    for (int y : StaffLineYs)
        p.fillRect(ClefColumns, heatY(system, y), right - ClefColumns, 1, Qt::black);
    const int barTop = heatY(system, StaffTopY);
    p.fillRect(right - 1, barTop, 1, heatY(system, StaffBottomY) - barTop + 1, Qt::black);
}

// A note's ledger lines and its sign.
void HeatStaff::paintMarks(QPainter& p, const QFontMetrics& metrics, WrittenNote place) const {
    const QRect head = heatNoteRect(place);
    const int system = heatSystemOf(place.sign);
    for (int y : ledgerLinesFor(ClefMode::Both, place.step))
        paintLedgerLine(p, head.left(), heatY(system, y));
    if (place.sign == Sign::None)
        return;
    // "#" 4 px and "b" 5 px above the head, as on the main window.
    const bool sharp = place.sign == Sign::Sharp;
    const QString text = sharp ? QStringLiteral("#") : QStringLiteral("b");
    p.drawText(QRect(QPoint(head.left() - 8, head.top() - (sharp ? 4 : 5)), metrics.size(0, text)),
               Qt::AlignLeft | Qt::AlignVCenter, text);
}

void HeatStaff::paintHead(QPainter& p, const NoteSummary& note, bool pointed) const {
    const QRectF head = heatNoteRect(note.place);
    if (pointed) {
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(head.adjusted(-2.5, -2.5, 2.5, 2.5));
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(heatColour(note.right, note.count));
    p.drawEllipse(head.adjusted(0.5, 0.5, -0.5, -0.5));
}

RoundChart::RoundChart(QWidget* parent) : QWidget(parent) {}

void RoundChart::setRounds(const std::vector<RoundScore>& rounds) {
    const size_t shown = std::min<size_t>(rounds.size(), Shown);
    m_rounds.assign(rounds.end() - qsizetype(shown), rounds.end());
    update();
}

// As wide as the legend below the bars, on two lines.
QSize RoundChart::minimumSizeHint() const {
    const QFontMetrics metrics(chartFont(font()));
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
    const int speedOffset = 24 + metrics.horizontalAdvance(score);
    const bool oneLine = PlotLeft + speedOffset + 14 + metrics.horizontalAdvance(speed) <= width();
    const int legendHeight = metrics.height() * (oneLine ? 1 : 2) + 4;
    const QRect plot(PlotLeft, metrics.height() / 2, width() - PlotLeft - 30,
                     height() - legendHeight - metrics.height() / 2 - 2);

    // The highest speed shown, rounded up to tens.
    double fastest = 0;
    for (const RoundScore& r : m_rounds)
        fastest = std::max(fastest, r.notesPerMinute);
    const int speedTop = std::max(10, int(std::ceil(fastest / 10)) * 10);

    // The half-way line, then the axes.
    p.fillRect(plot.left(), plot.top() + plot.height() / 2, plot.width(), 1, QColor(40, 90, 190));
    p.fillRect(plot.left(), plot.top(), 1, plot.height() + 1, Qt::black);
    p.fillRect(plot.left(), plot.bottom() + 1, plot.width(), 1, Qt::black);
    p.setPen(Qt::black);
    const QRect leftLabels(0, plot.top() - metrics.height() / 2, plot.left() - 3,
                           plot.height() + metrics.height());
    p.drawText(leftLabels, Qt::AlignRight | Qt::AlignTop, QStringLiteral("16"));
    p.drawText(leftLabels, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("0"));
    p.setPen(Qt::white);
    const QRect rightLabels(plot.right() + 4, leftLabels.top(), 30, leftLabels.height());
    p.drawText(rightLabels, Qt::AlignLeft | Qt::AlignTop, QString::number(speedTop));
    p.drawText(rightLabels, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("0"));

    const double slot = double(plot.width()) / Shown;
    auto slotLeft = [&](size_t i) { return plot.left() + 1 + slot * double(i); };
    QPolygonF speeds;
    p.setRenderHint(QPainter::Antialiasing);
    for (size_t i = 0; i < m_rounds.size(); ++i) {
        const RoundScore& r = m_rounds[i];
        const double h = plot.height() * r.score / double(NotesPerExercise);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(heatColour(r.score, NotesPerExercise));
        p.drawRect(QRectF(slotLeft(i) + 1.5, plot.bottom() + 1.5 - h, slot - 3, h));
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
    p.fillRect(plot.left(), y + 2, 8, metrics.height() - 4, heatColour(12, NotesPerExercise));
    p.setPen(Qt::black);
    p.drawText(plot.left() + 12, y + metrics.ascent(), score);
    const QPoint speedAt =
        oneLine ? QPoint(plot.left() + speedOffset, y) : QPoint(plot.left(), y + metrics.height());
    p.fillRect(speedAt.x(), speedAt.y() + metrics.height() / 2 - 1, 10, 2, Qt::white);
    p.setPen(Qt::white);
    p.drawText(speedAt.x() + 14, speedAt.y() + metrics.ascent(), speed);
}
