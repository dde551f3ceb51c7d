// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "apppath.h"

#include <QCoreApplication>
#include <QDir>

QString AppFilePath(const QString& folder, const QString& fileName) {
    // A folder that already ends in a separator is not given a second one, so "dir/" and "dir"
    // yield the same path.
    const QString nativeFolder = QDir::toNativeSeparators(folder);
    if (nativeFolder.endsWith(QDir::separator()))
        return nativeFolder + fileName;
    return nativeFolder + QDir::separator() + fileName;
}

QString AppFilePath(const QString& fileName) {
    return AppFilePath(QCoreApplication::applicationDirPath(), fileName);
}
