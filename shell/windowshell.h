#pragma once

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <functional>

#include "companion.h"
#include "frmhelp.h"
#include "frmhuvud.h"

// What the shell needs from the desktop; tests put in their own.
struct Desktop {
    std::function<double()> screenHeight;  // twips, read on every slide tick
    std::function<bool()> trayAvailable;   // is there a notification area?
    std::function<void(int)> exit;         // ends the program with this code

    static Desktop system();
};

// The main window's life on the desktop: its opening, the notification-area
// icon, hiding it off the left edge of the screen and bringing it back, the
// exit sequence, the About window and the dragging by the title picture.
class WindowShell : public QObject {
public:
    WindowShell(FrmHuvud& main, CompanionWindow& piano, CompanionWindow& chords,
                Desktop desktop = Desktop::system());
    ~WindowShell() override;

    // State of the slides and of the exit sequence.
    float SlideSpeed = 0;
    int HomeLeft = 0;
    int UnloadPhase = 0;

    // The notification-area icon, added once at startup and removed once at
    // exit. Without a notification area nothing could bring a hidden window
    // back, so then the program runs without the icon and cannot hide.
    void TrayIconAdd();
    void TrayIconRemove();
    QSystemTrayIcon* tray() const { return m_tray; }

    // A mouse message over the icon, by its number (TrayMessage).
    void TrayIcon_Message(double x);

    // Menu commands.
    void mnuFileHide_Click();
    void mnuFileExit_Click();
    void mnuHelpAbout_Click();

    // Timer ticks of the main window.
    void TimerLoad_Timer();
    void TimerFadeOut_Timer();
    void TimerFadeIn_Timer();
    void TimerUnload_Timer();

    // The About window while it is loaded.
    FrmHelp* frmHelp() const { return m_help; }

private:
    bool aboutShown() const;
    double slideUnitNow() const;

    FrmHuvud& m_main;
    CompanionWindow& m_piano;
    CompanionWindow& m_chords;
    Desktop m_desktop;
    QSystemTrayIcon* m_tray = nullptr;
    QPointer<FrmHelp> m_help;
};

// The mouse message number that Qt's report of a click on the icon stands for.
int trayMessage(QSystemTrayIcon::ActivationReason reason);
