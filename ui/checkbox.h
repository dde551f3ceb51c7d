// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCheckBox>

// A check box without a label, drawn whole at its designed size: a classic
// 13-pixel box with a one-pixel frame and a check mark. The style's own
// indicator may be larger than the box and lose its right and bottom edges.
// With the keyboard focus it shows a thin frame in the focus colour.
class CheckBox : public QCheckBox {
public:
    explicit CheckBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint& pos) const override;
};
