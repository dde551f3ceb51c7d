// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Figures of this process from /proc: its shared libraries, resident memory
// and CPU time, and the CPU it takes while its event loop runs.
#include <unistd.h>

#include <QEventLoop>
#include <QFile>
#include <QSet>
#include <QTimer>

inline int sharedLibraryCount() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    maps.open(QIODevice::ReadOnly);
    QSet<QByteArray> libraries;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf('/');
        if (at >= 0 && line.contains(".so"))
            libraries.insert(line.mid(at));
    }
    return int(libraries.size());
}

inline double residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// User and system CPU time of the process, all its threads, in seconds.
inline double cpuSeconds() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    stat.open(QIODevice::ReadOnly);
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

inline void runEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The CPU the process takes over the next `ms`, as a share of one core.
inline double cpuPercentOver(int ms) {
    const double before = cpuSeconds();
    runEventLoop(ms);
    return 100 * (cpuSeconds() - before) / (ms / 1000.0);
}
