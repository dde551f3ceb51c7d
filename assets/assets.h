// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// A picture of the program by its file name in assets/ ("staff_both.png").
// On a high-density screen the "@2x" drawing of the same picture is used.
QPixmap assetPixmap(const QString& name);

// The main window's icon and the tray icon, with every size there is.
QIcon programIcon();
QIcon trayIcon();
