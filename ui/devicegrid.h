// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QTransform>

class QColor;
class QPainter;

// Thin strokes kept sharp at every scale factor. A stroke one window pixel
// high (or wide) takes one row (column) of device pixels, the one under its
// middle, where a scaled stroke would smear over two rows at 1.25 or 1.5 or
// double at 2. Its length runs between the device pixels nearest its ends.
// At scale 1 a stroke takes exactly its own pixels.
QRect strokeOnDevice(const QRect& stroke, const QTransform& toDevice);

// Fills a stroke given in the painter's coordinates on its device's grid.
void fillStroke(QPainter& painter, const QRect& stroke, const QColor& colour);

// A frame one device pixel thick on the outermost device pixels of a box
// (a rectangle more than one pixel each way, whose ends are rounded as a
// stroke's), so that the box filled with fillStroke shows nothing outside it.
void frameStrokes(QPainter& painter, const QRect& box, const QColor& colour);
