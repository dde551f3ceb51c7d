// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

void substituteDesignedFonts() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
}

QFont designedFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

QSize textSize(const QFont& font, const QString& text, int width, bool wordWrap) {
    // A label breaks the line once at CR LF, where the metrics would break
    // twice; line breaks at the end show nothing.
    QString lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (lines.endsWith(u'\n'))
        lines.chop(1);
    return QFontMetrics(font)
        .boundingRect(QRect(QPoint(), QSize(width, 0x7fff)), wordWrap ? Qt::TextWordWrap : 0, lines)
        .size();
}

void fitFontToRoom(QLabel* label, const QString& text, QSize room) {
    // Below this the letters are no longer legible. The steps are whole
    // pixels, the sizes the fonts are hinted to.
    constexpr int SmallestPixelSize = 7;
    QFont font = label->font();
    const auto fits = [&] {
        const QSize needed = textSize(font, text, room.width(), label->wordWrap());
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    if (fits())
        return;
    for (int size = QFontInfo(font).pixelSize() - 1; size >= SmallestPixelSize && !fits(); --size)
        font.setPixelSize(size);
    label->setFont(font);
}
