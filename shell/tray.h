// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <QTimer>
#include <functional>

class QMenu;

enum class TrayAction { Nothing, Restore, ShowNormal, PopUpMenu };

// Where the main window is: on screen, hidden beyond the left edge of the
// screen ("&Dölj"), or minimised by the window manager (its window menu or
// keys), which leaves the icon as the only way back.
enum class MainWindowPlace { OnScreen, Hidden, Minimised };

// What a click on the icon asks for.
TrayAction trayAction(QSystemTrayIcon::ActivationReason reason, MainWindowPlace main);

// The notification area as the icon sees it; tests put in their own.
struct TrayHost {
    std::function<bool()> available;  // is there a notification area?
    // Does it show the icon's own menu on a right click? StatusNotifier
    // hosts (KDE Plasma, the xfce4 panel, LXQt, GNOME's AppIndicator) do.
    std::function<bool()> showsMenus;
};

// Whether Qt shows its icons through a StatusNotifier host: one is
// registered with the watcher on the session bus.
bool statusNotifierHostRuns();

// The program's icon in the notification area, with its tip. A notification
// area may come and go while the program runs: the icon follows it, looking
// once a second. Where the notification area shows menus itself, the icon
// carries the command menu for it.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    TrayIcon(QIcon picture, QString tip, QMenu* menu, TrayHost host);
    ~TrayIcon() override;

    // Shows the icon if there is a notification area, and starts following it.
    void add();
    // Removes the icon for good.
    void remove();
    void TimerTray_Timer();
    // The icon while it is shown.
    QSystemTrayIcon* icon() const { return m_icon; }

signals:
    void activated(QSystemTrayIcon::ActivationReason reason);
    // The notification area has gone, and the icon with it.
    void hostLeft();

private:
    void show();
    void hide();

    QIcon m_picture;
    QString m_tip;
    QPointer<QMenu> m_menu;
    TrayHost m_host;
    QSystemTrayIcon* m_icon = nullptr;
    QTimer TimerTray;
};
