// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tray.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QMenu>
#include <utility>

// A left click restores a hidden window and shows a minimised one normally; a right click restores
// a hidden one but otherwise pops up the menu, minimised included; every other reason does
// nothing.
TrayAction trayAction(QSystemTrayIcon::ActivationReason reason, MainWindowPlace main) {
    const bool hidden = main == MainWindowPlace::Hidden;
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            if (main == MainWindowPlace::Minimised)
                return TrayAction::ShowNormal;
            return hidden ? TrayAction::Restore : TrayAction::Nothing;
        case QSystemTrayIcon::Context:
            return hidden ? TrayAction::Restore : TrayAction::PopUpMenu;
        default:
            return TrayAction::Nothing;
    }
}

bool statusNotifierHostRuns() {
    const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus or a registered watcher it answers false before building any
    // interface.
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(watcherService))
        return false;
    const QDBusInterface watcher(watcherService, QStringLiteral("/StatusNotifierWatcher"),
                                 watcherService, bus);
    // An unreadable property gives an invalid QVariant, which converts to false.
    return watcher.property("IsStatusNotifierHostRegistered").toBool();
}

TrayIcon::TrayIcon(QIcon picture, QString tip, QMenu* menu, TrayHost host)
    : m_picture(std::move(picture)), m_tip(std::move(tip)), m_menu(menu), m_host(std::move(host)) {
    TimerTray.setInterval(1000);
    connect(&TimerTray, &QTimer::timeout, this, &TrayIcon::TimerTray_Timer);
}

TrayIcon::~TrayIcon() {
    hide();
}

void TrayIcon::add() {
    // The timer starts even with no notification area, so one that appears later gets the icon
    // within a second.
    if (!m_icon && m_host.available())
        show();
    TimerTray.start();
}

void TrayIcon::remove() {
    TimerTray.stop();
    hide();
}

void TrayIcon::TimerTray_Timer() {
    const bool available = m_host.available();
    // Acts only on a change: hostLeft fires once, when a shown icon loses its area, not on every
    // tick without one.
    if (available && !m_icon) {
        show();
    } else if (!available && m_icon) {
        hide();
        emit hostLeft();
    }
}

void TrayIcon::show() {
    // Each show makes a new icon, since hide deleted the last one.
    m_icon = new QSystemTrayIcon(m_picture);
    m_icon->setToolTip(m_tip);
    // An icon embedded the older (XEmbed) way leaves its clicks to the
    // program, which pops up the menu or restores the main window; a menu
    // given to such an icon would pop up on every right click.
    if (m_host.showsMenus())
        m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::activated);
    m_icon->show();
}

void TrayIcon::hide() {
    delete m_icon;
    m_icon = nullptr;
}
