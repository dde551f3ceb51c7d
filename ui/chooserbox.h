// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>

// A drop-down box that looks editable but takes no typing: only choosing an
// item from its list counts, and a screen reader reads it as not editable. A name too long for the
// box shows from its start and ends in an ellipsis; the list opens as wide as its longest name, up
// to the width of the screen.
class ChooserBox : public QComboBox {
public:
    explicit ChooserBox(QWidget* parent);

    // The text the box shows for its current item.
    QString shownText() const;

    void showPopup() override;
};
