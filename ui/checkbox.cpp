// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checkbox.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "devicegrid.h"

namespace {

// The classic check mark, 7 by 7 pixels.
constexpr const char* CheckMark[] = {
    "......#",  //
    ".....##",  //
    "#...###",  //
    "##.###.",  //
    "#####..",  //
    ".###...",  //
    "..#....",
};
constexpr int MarkSide = 7;

// The same mark as a smooth outline in the pattern's pixels, for screens
// where a window pixel is more than one device pixel.
QPainterPath smoothCheckMark() {
    QPainterPath mark;
    mark.moveTo(0, 2);
    mark.lineTo(2.5, 4.5);
    mark.lineTo(6.5, 0);
    mark.lineTo(7, 0);
    mark.lineTo(7, 3);
    mark.lineTo(3, 7);
    mark.lineTo(2, 7);
    mark.lineTo(0, 5);
    mark.closeSubpath();
    return mark;
}

}  // namespace

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {}

void CheckBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int side = std::min(width(), height());
    const QColor ink = palette().color(QPalette::Text);
    // A pressed box greys its inside, as the classic one does.
    fillStroke(p, QRect(0, 0, side, side),
               palette().color(isDown() ? QPalette::Button : QPalette::Base));
    frameStrokes(p, QRect(0, 0, side, side), ink);
    // The keyboard focus: a thin frame in the focus colour inside the box.
    if (hasFocus())
        frameStrokes(p, QRect(1, 1, side - 2, side - 2), palette().color(QPalette::Highlight));
    if (checkState() == Qt::Unchecked)
        return;
    const int origin = (side - MarkSide) / 2;
    if (p.device()->devicePixelRatioF() != 1.0) {
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(origin, origin);
        p.fillPath(smoothCheckMark(), ink);
        return;
    }
    for (int row = 0; row < MarkSide; ++row) {
        for (int column = 0; column < MarkSide; ++column) {
            if (CheckMark[row][column] == '#')
                p.fillRect(origin + column, origin + row, 1, 1, ink);
        }
    }
}

// The whole box takes the click, not only the style's indicator.
bool CheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}
