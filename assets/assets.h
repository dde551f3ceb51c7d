// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPainterPath>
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

// The music signs, from the outlines in signoutlines.h: in window pixels, x
// from the sign's left edge and y from the middle of the line or space its
// note stands on. Filled at any scale, they stay sharp.
enum class SignGlyph { Sharp, Flat, Natural };
QPainterPath signOutline(SignGlyph sign);
