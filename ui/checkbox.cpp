// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checkbox.h"

#include <QPainter>
#include <algorithm>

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

}  // namespace

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {}

void CheckBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int side = std::min(width(), height());
    const QColor ink = palette().color(QPalette::Text);
    // A pressed box greys its inside, as the classic one does.
    p.fillRect(0, 0, side, side, palette().color(isDown() ? QPalette::Button : QPalette::Base));
    p.fillRect(0, 0, side, 1, ink);
    p.fillRect(0, side - 1, side, 1, ink);
    p.fillRect(0, 0, 1, side, ink);
    p.fillRect(side - 1, 0, 1, side, ink);
    // The keyboard focus: a thin frame in the focus colour inside the box.
    if (hasFocus()) {
        p.setPen(palette().color(QPalette::Highlight));
        p.drawRect(1, 1, side - 3, side - 3);
    }
    if (checkState() == Qt::Unchecked)
        return;
    const int origin = (side - MarkSide) / 2;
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
