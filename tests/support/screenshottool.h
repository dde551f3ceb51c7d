// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the screenshot tools share: they draw off screen unless told
// otherwise, and name the picture they could not write.
#include <QString>
#include <QtGlobal>

// Before the application is made.
inline void drawOffscreenUnlessTold() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// A QImage or a QPixmap.
template <typename Picture>
bool savePicture(const Picture& picture, const QString& path) {
    if (picture.save(path))
        return true;
    qWarning("could not write %s", qPrintable(path));
    return false;
}
