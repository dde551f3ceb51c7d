// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets.h"

#include <QFile>
#include <QGuiApplication>
#include <span>

#include "signoutlines.h"

QPixmap assetPixmap(const QString& name) {
    const QString path = QStringLiteral(":/assets/") + name;
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        QString large = path;
        large.insert(large.lastIndexOf(u'.'), QStringLiteral("@2x"));
        if (QFile::exists(large)) {
            QPixmap pixmap(large);
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return QPixmap(path);
}

namespace {
// The pictures drawn for each size; the drawings (.svg) serve the desktop's
// menus, which want larger icons than a window or the tray shows.
QIcon iconFrom(const QString& stem) {
    QIcon icon;
    for (const char* size : {"16", "32", "48"})
        icon.addFile(QStringLiteral(":/assets/%1_%2.png").arg(stem, QLatin1String(size)));
    return icon;
}
}  // namespace

QIcon programIcon() {
    return iconFrom(QStringLiteral("klangvik"));
}
QIcon trayIcon() {
    return iconFrom(QStringLiteral("notes"));
}

namespace {
QPainterPath pathOf(std::span<const OutlinePoint> points) {
    QPainterPath path;
    for (size_t i = 0; i < points.size(); ++i) {
        const OutlinePoint& p = points[i];
        switch (p.kind) {
            case 'M':
                path.moveTo(p.x, p.y);
                break;
            case 'L':
                path.lineTo(p.x, p.y);
                break;
            case 'C':
                path.cubicTo(p.x, p.y, points[i + 1].x, points[i + 1].y, points[i + 2].x,
                             points[i + 2].y);
                i += 2;
                break;
            default:
                break;
        }
    }
    return path;
}
}  // namespace

QPainterPath signOutline(SignGlyph sign) {
    static const QPainterPath sharp = pathOf(SharpOutline);
    static const QPainterPath flat = pathOf(FlatOutline);
    static const QPainterPath natural = pathOf(NaturalOutline);
    switch (sign) {
        case SignGlyph::Sharp:
            return sharp;
        case SignGlyph::Flat:
            return flat;
        case SignGlyph::Natural:
            break;
    }
    return natural;
}
