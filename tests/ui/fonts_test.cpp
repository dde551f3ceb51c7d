// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

namespace {

// One case: a text, whether the label wraps, the room it is given, and whether fitting it must
// bring the 12-px starting font below 12 px.
struct FitCase {
    const char* what;
    QString text;
    bool wordWrap;
    QSize room;
    bool shrinks;
};

// Each case uses a new label at 12 px. After fitFontToRoom, the size must have dropped below 12
// exactly when the case says it shrinks, and the text must then fit the room.
TEST(FitFontToRoom, ShrinksOnlyATextThatDoesNotFit) {
    const QString line = QStringLiteral("Fri programvara, får spridas fritt. 2026");
    const FitCase cases[] = {
        {"a line with room to spare", line, false, {400, 20}, false},
        {"a line twice as long", line + line, false, {218, 16}, true},
        {"a line too high", line, false, {400, 6}, true},
        {"wrapped lines that fit", line + line, true, {200, 200}, false},
        {"wrapped lines that need more height", line + line + line, true, {120, 40}, true},
    };
    for (const FitCase& c : cases) {
        QLabel label;
        label.setWordWrap(c.wordWrap);
        QFont font(QStringLiteral("MS Serif"));
        font.setPixelSize(12);
        label.setFont(font);
        fitFontToRoom(&label, c.text, c.room);
        const int size = QFontInfo(label.font()).pixelSize();
        EXPECT_EQ(size < 12, c.shrinks) << c.what;
        // The text is measured in a rectangle as wide as the room and very tall, so wrapped text
        // breaks at the room's width and only its height can overflow.
        const QRect needed = QFontMetrics(label.font())
                                 .boundingRect(QRect(QPoint(), QSize(c.room.width(), 0x7fff)),
                                               c.wordWrap ? Qt::TextWordWrap : 0, c.text);
        if (size > 7) {  // the smallest legible size stops the shrinking
            EXPECT_TRUE(needed.width() <= c.room.width() && needed.height() <= c.room.height())
                << c.what;
        }
    }
}

// The label keeps its default font, and no size can fit the text into 10 x 10 px, so the result
// shows where the shrinking stops.
TEST(FitFontToRoom, StopsAtTheSmallestLegibleSize) {
    QLabel label;
    fitFontToRoom(&label, QStringLiteral("far too long for the room"), {10, 10});
    EXPECT_EQ(QFontInfo(label.font()).pixelSize(), 7);
}

}  // namespace
