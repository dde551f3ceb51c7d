// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets.h"

#include <QFile>
#include <QGuiApplication>
#include <iterator>
#include <span>
#include <vector>

#include "signoutlines.h"

namespace {

// The scales pictures are drawn for besides 1, finest last.
constexpr qreal DrawnScales[] = {1.25, 1.5, 1.75, 2.0};

}  // namespace

QPixmap assetPixmap(const QString& name, qreal scale) {
    const QString path = QStringLiteral(":/assets/") + name;
    if (scale > 1.0) {
        // A finer drawing shrunk a little stays sharper than a coarser one enlarged.
        std::vector<qreal> tried;
        for (qreal drawn : DrawnScales)
            if (drawn >= scale)
                tried.push_back(drawn);
        for (auto drawn = std::rbegin(DrawnScales); drawn != std::rend(DrawnScales); ++drawn)
            if (*drawn < scale)
                tried.push_back(*drawn);
        for (qreal drawn : tried) {
            QString scaled = path;
            scaled.insert(scaled.lastIndexOf(u'.'), QStringLiteral("@%1x").arg(drawn));
            if (QFile::exists(scaled)) {
                QPixmap pixmap(scaled);
                pixmap.setDevicePixelRatio(drawn);
                return pixmap;
            }
        }
    }
    return QPixmap(path);
}

QPixmap assetPixmap(const QString& name) {
    return assetPixmap(name, qApp ? qApp->devicePixelRatio() : 1.0);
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
