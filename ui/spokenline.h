// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <array>

// Words for a screen reader that no control of a window shows (a verdict,
// where a keyboard cursor stands). A screen reader reads the focus as it
// moves, and reads nothing of a label that changes elsewhere: the words take
// the focus among two items of the window, in turn, so that even the same
// words said twice are a move. The widget itself is a pixel beneath the
// window's client and draws nothing.
class SpokenLine : public QWidget {
    Q_OBJECT
public:
    explicit SpokenLine(QWidget* window);

    void say(const QString& text);

    // The two items' words, and the one that took the focus last.
    const QString& text(int item) const { return m_texts[size_t(item)]; }
    int lastSaid() const { return m_last; }

private:
    std::array<QString, 2> m_texts;
    int m_last = -1;
};

// Says the words in the program's window that has the keys, if it has them;
// the window's spoken line is made the first time.
void speak(const QString& text);
