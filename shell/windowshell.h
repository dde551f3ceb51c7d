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

    static Desktop system();
};

// The main window's life on the desktop: its opening, the notification-area
// icon, hiding it off the left edge of the screen and bringing it back, the
// exit sequence, the About window and the dragging by the title picture.
// Each of the four sequences is an animation of its own.
class WindowShell : public QObject {
public:
    WindowShell(FrmHuvud& main, CompanionWindow& piano, CompanionWindow& chords,
                Desktop desktop = Desktop::system());
    ~WindowShell() override;

    // The main window's load: it opens from a line across the middle of the screen.
    void startOpening();

    // The notification-area icon, added at startup and removed at exit.
    // Hiding is possible only while the icon is shown, and a window hidden
    // when the notification area goes comes back by itself.
    void TrayIconAdd();
    TrayIcon& trayIcon() { return m_tray; }
    QSystemTrayIcon* tray() const { return m_tray.icon(); }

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
    bool isSlidingOut() const { return m_slideOut.isRunning(); }
    bool isRestoring() const { return m_restore.isRunning(); }
    bool isExiting() const { return m_exit.isRunning(); }
    // Whether an answer from outside the windows (a MIDI key) counts now.
    bool acceptsAnswers() const;

    // Another window that stands beside the main window while wanted: it
    // closes when the main window hides or exits and comes back with it.
    void addCompanion(CompanionWindow& window, std::function<bool()> wanted);

    // The exit: the chord viewer shrinks shut, the main window folds to a
    // line, slides away to the left, and the program ends.
    enum class ExitPhase { ShrinkChordViewer, Fold, SlideAway, End };
    ExitPhase exitPhase() const { return m_exitPhase; }
    // Where the window stood when it was hidden: the restore brings it back there.
    int homeLeft() const { return m_homeLeft; }

    // The About window while it is loaded.
    FrmHelp* frmHelp() const { return m_help; }
    int aboutLineAngle() const { return m_aboutLineAngle; }

private:
    void trayActivated(QSystemTrayIcon::ActivationReason reason);
    void trayHostLeft();
    MainWindowPlace mainWindowPlace() const;
    bool aboutShown() const;
    double slideUnitNow() const;
    bool mayHide() const;
    // The steps of the four sequences, each true at its end, and what
    // follows the end. A window hidden while it still opens takes the
    // remaining steps of the opening at once.
    bool stepOpening();
    void openingEnded();
    bool stepSlideOut();
    bool stepRestore();
    void restoreEnded();
    bool stepExit();
    void exitEnded();

    FrmHuvud& m_main;
    CompanionWindow& m_piano;
    CompanionWindow& m_chords;
    struct Companion {
        CompanionWindow* window;
        std::function<bool()> wanted;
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
    ExitPhase m_exitPhase = ExitPhase::ShrinkChordViewer;
    float m_exitSpeed = 0;
};
