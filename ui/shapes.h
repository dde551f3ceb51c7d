// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

// Lightweight drawn elements of a window: they paint themselves and let
// every mouse event fall through to what lies beneath them.

// A straight line between two points given in the parent's pixels.
class LineShape : public QWidget {
public:
    explicit LineShape(QWidget* parent, QColor color = Qt::black, int thickness = 1);
    void setPoints(QPoint from, QPoint to);
    void setThickness(int pixels);
    void setColor(QColor color);
    QPoint from() const { return m_from; }
    QPoint to() const { return m_to; }
    int thickness() const { return m_thickness; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void place();
    QPoint m_from, m_to;
    QColor m_color;
    int m_thickness;
};

// A rectangle, either a one-pixel outline or filled. The outline is equally
// thick on all four sides at any scale.
class RectShape : public QWidget {
public:
    RectShape(QWidget* parent, QColor color, bool filled);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_color;
    bool m_filled;
};

// A circle as wide as the smaller side of its box, centred in it, with a
// one-pixel outline and a fill.
class CircleShape : public QWidget {
public:
    CircleShape(QWidget* parent, QColor outline, QColor fill);
    QColor fillColor() const { return m_fill; }
    void setFillColor(QColor fill);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_outline, m_fill;
};
