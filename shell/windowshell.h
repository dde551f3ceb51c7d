// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <functional>

#include "companion.h"
#include "frmhelp.h"
#include "frmhuvud.h"
#include "tray.h"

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
// Each of the four sequences runs on a timer of its own.
class WindowShell : public QObject {
public:
    WindowShell(FrmHuvud& main, CompanionWindow& piano, CompanionWindow& chords,
                Desktop desktop = Desktop::system());
    ~WindowShell() override;

    // The main window's load: it opens from a line across the middle of the screen.
    void startOpening();

    // The notification-area icon, added at startup and removed at exit. A
    // notification area may come and go while the program runs: the icon
    // follows it, hiding is possible only while it is there, and a window
    // hidden when it goes comes back by itself.
    void TrayIconAdd();
    void TrayIconRemove();
    void TimerTray_Timer();
    QSystemTrayIcon* tray() const { return m_tray; }

    // A mouse message over the icon, by its number (TrayMessage).
    void TrayIcon_Message(double x);

    // Menu commands.
    void mnuFileHide_Click();
    void mnuFileExit_Click();
    void mnuHelpAbout_Click();

    // Timer ticks: the opening, the slide-out, the restore and the exit.
    void TimerLoad_Timer();
    void TimerFadeOut_Timer();
    void TimerFadeIn_Timer();
    void TimerUnload_Timer();

    bool isOpening() const { return TimerLoad->isActive(); }
    bool isSlidingOut() const { return TimerFadeOut->isActive(); }
    bool isRestoring() const { return TimerFadeIn->isActive(); }
    bool isExiting() const { return TimerUnload->isActive(); }
    // Whether an answer from outside the windows (a MIDI key) counts now.
    bool acceptsAnswers() const;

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
    MainWindowPlace mainWindowPlace() const;
    bool aboutShown() const;
    double slideUnitNow() const;
    void showTrayIcon();
    bool mayHide() const;
    // The opening's step, true at its end; a window hidden while it still
    // opens takes the remaining steps at once.
    bool openingStep();
    void openingEnded();

    FrmHuvud& m_main;
    CompanionWindow& m_piano;
    CompanionWindow& m_chords;
    Desktop m_desktop;
    QSystemTrayIcon* m_tray = nullptr;
    QPointer<FrmHelp> m_help;
    qint16 m_aboutLineAngle = 0;

    QTimer* TimerLoad;
    QTimer* TimerFadeOut;
    QTimer* TimerFadeIn;
    QTimer* TimerUnload;
    QTimer* TimerTray;
    // The slide-out's speed; the restore runs it backwards from where it ended.
    float m_slideSpeed = 0;
    int m_homeLeft = 0;
    ExitPhase m_exitPhase = ExitPhase::ShrinkChordViewer;
    float m_exitSpeed = 0;
};

// The mouse message number that Qt's report of a click on the icon stands for.
int trayMessage(QSystemTrayIcon::ActivationReason reason);
