// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "singleinstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>

namespace {

// Long enough for a copy busy with its windows to accept; a socket nobody
// listens on refuses at once.
constexpr int ConnectTimeoutMs = 2000;

}  // namespace

QString SingleInstance::socketName(const QString& user, const QString& display) {
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    return QStringLiteral("klangvik-%1-%2")
        .arg(QString(user).replace(unsafe, QStringLiteral("_")),
             QString(display).replace(unsafe, QStringLiteral("_")));
}

QString SingleInstance::currentSocketName() {
    const QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    const QString display =
        qEnvironmentVariable("DISPLAY", qEnvironmentVariable("WAYLAND_DISPLAY"));
    return socketName(user, display);
}

SingleInstance::SingleInstance(std::function<void()> anotherStart, const QString& name) {
    if (askRunningCopy(name)) {
        m_handedOver = true;
        return;
    }
    // Nobody answered: a socket left there is a crashed copy's.
    QLocalServer::removeServer(name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->listen(name);
    connect(m_server, &QLocalServer::newConnection, this,
            [this, anotherStart = std::move(anotherStart)] {
                while (QLocalSocket* asking = m_server->nextPendingConnection())
                    asking->deleteLater();
                anotherStart();
            });
}

bool SingleInstance::askRunningCopy(const QString& name) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(ConnectTimeoutMs))
        return false;
    socket.disconnectFromServer();
    return true;
}
