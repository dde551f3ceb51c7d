// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textbox.h"

#include <QPainter>
#include <QStyleOptionFrame>

TextBox::TextBox(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setTextFormat(Qt::PlainText);
    setIndent(4);
}

// As a line edit's cursor: one pixel wide, as tall as a line of the font,
// right after the text, which is left-aligned and centred from top to bottom.
QRect TextBox::caretRect() const {
    const QFontMetrics metrics = fontMetrics();
    const QRect inside =
        contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    const int x = inside.left() + indent() + metrics.horizontalAdvance(text());
    const int top = inside.top() + (inside.height() - metrics.height()) / 2;
    return QRect(x, top, 1, metrics.height());
}

void TextBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
    painter.end();
    QLabel::paintEvent(event);
    if (hasFocus())
        QPainter(this).fillRect(caretRect(), palette().color(foregroundRole()));
}
