// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <functional>
#include <vector>

#include "companion.h"
#include "frmhelp.h"
#include "frmhuvud.h"
#include "tickanimation.h"
#include "tray.h"

// What the shell needs from the desktop; tests put in their own.
struct Desktop {
    std::function<double()> screenHeight;  // twips, read on every slide tick
    std::function<bool()> trayAvailable;   // is there a notification area?
    std::function<void(int)> exit;         // ends the program with this code
    // Does the notification area show the icon's own menu (TrayHost)?
    std::function<bool()> trayShowsMenus = [] { return false; };
    // The left edge of the monitor a window stands on, twips.
    std::function<double(const QWidget&)> monitorLeft = [](const QWidget&) { return 0.0; };
    // A window's left edge in device pixels, as the display has it.
    std::function<int(KWindow&)> deviceLeft = [](KWindow& window) { return window.deviceLeft(); };
    std::function<void(KWindow&, int)> setDeviceLeft = [](KWindow& window, int x) {
        window.setDeviceLeft(x);
    };

    static Desktop system();
};

// The main window's life on the desktop: its opening, the notification-area
// icon, hiding it off the left edge of the screen and bringing it back, the
// exit sequence, the About window and the dragging by the title picture.
// Each of the four sequences is an animation of its own.
class WindowShell : public QObject {
public:
    explicit WindowShell(FrmHuvud& main, Desktop desktop = Desktop::system());
    ~WindowShell() override;

    // The main window's load: it opens from a line across the middle of the screen.
    void startOpening();

    // The notification-area icon, added at startup and removed at exit.
    // Hiding is possible only while the icon is shown, and a window hidden
    // when the notification area goes comes back by itself.
    void TrayIconAdd();
    TrayIcon& trayIcon() { return m_tray; }
    QSystemTrayIcon* tray() const { return m_tray.icon(); }

    // The program started once more: the main window comes to the front with
    // the keys, back from the notification area if it was hidden there.
    void bringToFront();

    // Menu commands.
    void mnuFileHide_Click();
    void mnuFileExit_Click();
    void mnuHelpAbout_Click();

    // Timer ticks: the opening, the slide-out, the restore and the exit.
    void TimerLoad_Timer();
    void TimerFadeOut_Timer();
    void TimerFadeIn_Timer();
    void TimerUnload_Timer();

    bool isOpening() const { return m_opening.isRunning(); }
    // The main window's opening has ended (it may be hidden since).
    bool hasOpened() const { return m_opened; }
    bool isSlidingOut() const { return m_slideOut.isRunning(); }
    bool isRestoring() const { return m_restore.isRunning(); }
    bool isExiting() const { return m_exit.isRunning(); }
    // Whether an answer from outside the windows (a MIDI key) counts now.
    bool acceptsAnswers() const;
    // Whether the window may hide now: asked as the menu opens.
    bool mayHide() const;

    // How a window that goes with the main window (the piano keyboard, the
    // chord viewer, the statistics) follows the main window's sequences.
    struct CompanionRule {
        std::function<bool()> wanted;         // the user wants it open now
        bool opensAfterOpening = false;       // opens when the main window's opening ends
        bool ownedWhenRestored = true;        // reopened above the main window
        bool followsTopWhileOpening = false;  // kept against the opening main window's top
        bool shrinksBeforeFold = false;       // the exit shrinks it shut before folding
    };
    // A companion closes when the main window hides, comes back with it, and
    // closes at the exit; in the order they are added.
    void addCompanion(CompanionWindow& window, CompanionRule rule);

    // The exit: the companions that shrink before the fold shrink shut, the
    // main window folds to a line, slides away to the left, and the program ends.
    enum class ExitPhase { ShrinkCompanions, Fold, SlideAway, End };
    ExitPhase exitPhase() const { return m_exitPhase; }
    // Where the window stood when it was hidden: the restore brings it back
    // there, to the device pixel.
    int homeLeft() const { return m_homeLeft; }

    // The About window while it is loaded.
    FrmHelp* frmHelp() const { return m_help; }
    int aboutLineAngle() const { return m_aboutLineAngle; }

private:
    void trayActivated(QSystemTrayIcon::ActivationReason reason);
    void trayHostLeft();
    MainWindowPlace mainWindowPlace() const;
    // Hidden beyond the left edge of its monitor.
    bool mainHidden() const;
    // The main window slides off the left edge of its own monitor, not
    // across another one.
    void slideOffMonitor();
    bool aboutShown() const;
    double slideUnitNow() const;
    // The steps of the four sequences, each true at its end, and what
    // follows the end. A window hidden while it still opens takes the
    // remaining steps of the opening at once.
    bool stepOpening();
    void openingEnded();
    bool stepSlideOut();
    bool stepRestore();
    void restoreEnded();
    bool stepExit();
    // One step of the companions that shrink before the fold; whether one
    // was still open to step.
    bool shrinkCompanionsStep();
    void exitEnded();

    FrmHuvud& m_main;
    struct Companion {
        CompanionWindow* window;
        CompanionRule rule;
    };
    std::vector<Companion> m_companions;
    Desktop m_desktop;
    TrayIcon m_tray;
    QPointer<FrmHelp> m_help;
    qint16 m_aboutLineAngle = 0;

    TickAnimation m_opening;
    TickAnimation m_slideOut;
    TickAnimation m_restore;
    TickAnimation m_exit;
    // The slide-out's speed; the restore runs it backwards from where it ended.
    float m_slideSpeed = 0;
    int m_homeLeft = 0;
    int m_homeDeviceLeft = 0;
    double m_monitorLeft = 0;  // the edge the main window slides off, twips
    ExitPhase m_exitPhase = ExitPhase::ShrinkCompanions;
    bool m_opened = false;
    float m_exitSpeed = 0;
};
