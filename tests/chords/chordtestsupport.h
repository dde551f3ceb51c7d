// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <ostream>

// Lets GoogleTest print texts in its failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// A folder of its own for each test, holding a chord file when one is written.
class ChordFolder {
public:
    QString path(const QString& name = QStringLiteral("ackord.dat")) const {
        return m_dir.filePath(name);
    }
    QString write(const QByteArray& content, const QString& name = QStringLiteral("ackord.dat")) {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return {};
        return path(name);
    }

private:
    QTemporaryDir m_dir;
};
