// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The full path of a file in the folder: the folder, the platform's separator
// (a backslash on Windows, "/" elsewhere) unless the folder already ends with
// one, then the file name.
QString AppFilePath(const QString& folder, const QString& fileName);

// The full path of a file in the program's folder.
QString AppFilePath(const QString& fileName);
