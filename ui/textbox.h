#pragma once

#include <QLabel>

// A single-line text box whose text only the program writes: it takes the
// keyboard focus and gets the key presses, and shows what its owner puts in
// it. Unlike a QLineEdit it measures no text until it is painted, so a box
// that starts hidden costs nothing at startup.
class TextBox : public QLabel {
public:
    explicit TextBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
