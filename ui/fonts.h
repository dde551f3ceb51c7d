// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>

// The windows are designed in fonts of another system; this puts in their
// metric-compatible free counterparts. Call once, after the application is made.
void substituteDesignedFonts();

class QFont;
class QLabel;

// The font a window's controls were designed in where they name none, through
// the substitutions above: their text keeps its designed size whichever fonts
// the system prefers.
QFont designedFont();

// The size text takes in font: wrapped to width, or on lines of its own. Line
// breaks count as a label shows them.
QSize textSize(const QFont& font, const QString& text, int width, bool wordWrap);

// Makes a label's font smaller, a quarter point at a time, until text fits in
// room (wrapped to room's width when the label wraps): a translation longer
// than the designed text still shows whole. A text that fits keeps the font.
void fitFontToRoom(QLabel* label, const QString& text, QSize room);
