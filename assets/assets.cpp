// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets.h"

#include <QFile>
#include <QGuiApplication>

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
