// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A single-line text box whose text only the program writes: it takes the
// keyboard focus and gets the key presses, and shows what its owner puts in
// it. While it has the focus a caret after the text shows where typing goes.
// Unlike a QLineEdit it measures no text until it is painted, so a box that
// starts hidden costs nothing at startup.
class TextBox : public QLabel {
public:
    explicit TextBox(QWidget* parent);

    // Where the caret stands while the box has the focus, in its pixels.
    QRect caretRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
