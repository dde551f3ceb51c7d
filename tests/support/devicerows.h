// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading thin strokes off a window drawn at a scale factor, in device pixels.

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cmath>
#include <vector>

inline bool isDark(QRgb pixel) {
    return qGray(pixel) < 64;
}

// A window as a screen of that scale shows it, in device pixels.
inline QImage renderAt(QWidget& window, qreal scale) {
    QPixmap pixmap((QSizeF(window.size()) * scale).toSize());
    pixmap.setDevicePixelRatio(scale);
    window.render(&pixmap);
    QImage image = pixmap.toImage();
    image.setDevicePixelRatio(1.0);
    return image;
}

// The device row under the middle of a window row.
inline int deviceRow(int windowY, qreal scale) {
    return int(std::floor((windowY + 0.5) * scale));
}

// The device rows a window column shows dark between two window rows.
inline std::vector<int> darkRows(const QImage& image, int windowX, int fromY, int toY,
                                 qreal scale) {
    const int x = int(std::floor((windowX + 0.5) * scale));
    std::vector<int> rows;
    for (int y = int(fromY * scale); y < int(toY * scale); ++y)
        if (isDark(image.pixel(x, y)))
            rows.push_back(y);
    return rows;
}
