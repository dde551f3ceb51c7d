// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

// One copy of the program per user and display. The first copy listens on a
// local socket; a later start finds it there, asks it to the front and ends
// before it has shown or saved anything.
class SingleInstance : public QObject {
public:
    // The socket's name for a user on a display, safe as a file name:
    // "klangvik-anna-_0" for anna on ":0".
    static QString socketName(const QString& user, const QString& display);

    // Asks a copy listening on `name` to the front; if none listens there
    // (none runs, or the last one crashed and left its socket behind), this
    // copy listens there from now on and calls `anotherStart` whenever a
    // later start asks.
    explicit SingleInstance(std::function<void()> anotherStart,
                            const QString& name = currentSocketName());

    // Another copy was running and has been asked to the front: this one ends.
    bool handedOver() const { return m_handedOver; }

private:
    static QString currentSocketName();
    static bool askRunningCopy(const QString& name);

    bool m_handedOver = false;
    QLocalServer* m_server = nullptr;
};
