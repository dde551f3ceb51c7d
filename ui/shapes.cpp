// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shapes.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
void makeLightweight(QWidget* w) {
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setAttribute(Qt::WA_NoSystemBackground);
}
}  // namespace

LineShape::LineShape(QWidget* parent, QColor color, int thickness)
    : QWidget(parent), m_color(color), m_thickness(thickness) {
    makeLightweight(this);
}

void LineShape::setPoints(QPoint from, QPoint to) {
    m_from = from;
    m_to = to;
    place();
}

void LineShape::setThickness(int pixels) {
    m_thickness = pixels;
    place();
}

void LineShape::setColor(QColor color) {
    m_color = color;
    update();
}

// The widget covers the line's bounding box, widened by the pen on each side.
void LineShape::place() {
    const int margin = (m_thickness + 1) / 2 + 1;
    setGeometry(QRect(m_from, m_to).normalized().adjusted(-margin, -margin, margin, margin));
    update();
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPoint offset = -pos();
    if (m_from.x() == m_to.x() || m_from.y() == m_to.y()) {
        // Axis-parallel lines are filled pixel rectangles: exact rows and columns.
        QRect r = QRect(m_from, m_to).normalized();
        if (m_from.y() == m_to.y())
            r = QRect(r.left(), r.top() - (m_thickness - 1) / 2, r.width(), m_thickness);
        else
            r = QRect(r.left() - (m_thickness - 1) / 2, r.top(), m_thickness, r.height());
        p.fillRect(r.translated(offset), m_color);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_color, m_thickness, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(m_from + offset, m_to + offset);
}

RectShape::RectShape(QWidget* parent, QColor color, bool filled)
    : QWidget(parent), m_color(color), m_filled(filled) {
    makeLightweight(this);
}

void RectShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_filled) {
        p.fillRect(rect(), m_color);
        return;
    }
    // Each edge is filled in whole device pixels, as thick on every side: a
    // one-pixel pen at a fractional or doubled scale falls half outside the
    // top and left edges and inside the right and bottom ones.
    const QTransform toDevice = p.deviceTransform();
    const QRectF exact = toDevice.mapRect(QRectF(rect()));
    const QRect device(QPoint(qRound(exact.left()), qRound(exact.top())),
                       QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1));
    const int edge = std::max(1, int(std::lround(toDevice.m11())));  // the scale
    const QRect edges[] = {
        {device.left(), device.top(), device.width(), edge},
        {device.left(), device.bottom() + 1 - edge, device.width(), edge},
        {device.left(), device.top(), edge, device.height()},
        {device.right() + 1 - edge, device.top(), edge, device.height()},
    };
    const QTransform fromDevice = toDevice.inverted();
    for (const QRect& e : edges)
        p.fillRect(fromDevice.mapRect(QRectF(e)), m_color);
}

CircleShape::CircleShape(QWidget* parent, QColor outline, QColor fill)
    : QWidget(parent), m_outline(outline), m_fill(fill) {
    makeLightweight(this);
}

void CircleShape::setFillColor(QColor fill) {
    m_fill = fill;
    update();
}

void CircleShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int d = std::min(width(), height());
    const QRectF box((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    p.setPen(QPen(m_outline, 1));
    p.setBrush(m_fill);
    p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
}
