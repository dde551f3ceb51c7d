// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// A picture of the program by its file name in assets/ ("menu.png"), drawn
// for a scale factor: on a high-density screen the drawing of the same
// picture for that scale ("menu@1.5x.png") where there is one, or else the
// next finer one. Without a scale, the application's.
QPixmap assetPixmap(const QString& name, qreal scale);
QPixmap assetPixmap(const QString& name);

// The main window's icon and the tray icon, with every size there is.
QIcon programIcon();
QIcon trayIcon();
