// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowshell.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "answering.h"
#include "assets.h"
#include "motion.h"
#include "tray.h"

namespace {

bool isShown(const CompanionWindow& companion) {
    return companion.window() && companion.window()->isVisible();
}

}  // namespace

Desktop Desktop::system() {
    return {[] {
                const QScreen* screen = QGuiApplication::primaryScreen();
                return screen ? double(screen->geometry().height()) * TwipsPerPixel : 0.0;
            },
            [] { return QSystemTrayIcon::isSystemTrayAvailable(); },
            [](int code) { QCoreApplication::exit(code); },
            [] {
                // Qt chooses the kind of icon once, when it is first asked
                // for a notification area; so does the shell.
                static const bool statusNotifier = statusNotifierHostRuns();
                return statusNotifier;
            }};
}

WindowShell::WindowShell(FrmHuvud& main, CompanionWindow& piano, CompanionWindow& chords,
                         Desktop desktop)
    : m_main(main),
      m_piano(piano),
      m_chords(chords),
      m_desktop(std::move(desktop)),
      m_tray(::trayIcon(), FrmHuvud::TitleText, main.mnuFile,
             {m_desktop.trayAvailable, m_desktop.trayShowsMenus}),
      m_opening(
          20, [this] { return stepOpening(); }, [this] { openingEnded(); }),
      m_slideOut(20, [this] { return stepSlideOut(); }),
      m_restore(
          20, [this] { return stepRestore(); }, [this] { restoreEnded(); }),
      m_exit(
          20, [this] { return stepExit(); }, [this] { exitEnded(); }) {
    connect(&m_tray, &TrayIcon::activated, this, &WindowShell::trayActivated);
    connect(&m_tray, &TrayIcon::hostLeft, this, &WindowShell::trayHostLeft);
    // Whether hiding is possible is decided when the menu opens.
    connect(&main, &FrmHuvud::menuOpening, this, [this] { m_main.setHideAllowed(mayHide()); });
    connect(&main, &FrmHuvud::hideChosen, this, &WindowShell::mnuFileHide_Click);
    connect(&main, &FrmHuvud::exitChosen, this, &WindowShell::mnuFileExit_Click);
    connect(&main, &FrmHuvud::aboutChosen, this, &WindowShell::mnuHelpAbout_Click);
    main.dragBy(main.picTitle);
}

WindowShell::~WindowShell() {
    if (m_help)
        disconnect(m_help, nullptr, this, nullptr);
    delete m_help;
}

void WindowShell::startOpening() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    m_main.setHeight(0);
    const int left = screen.center().x() + 1 - FrmHuvud::DesignedSize.width() / 2;
    m_main.setLeft(left * TwipsPerPixel);
    m_main.setTop((screen.center().y() + 1) * TwipsPerPixel);
    m_opening.start();
}

void WindowShell::TrayIconAdd() {
    m_tray.add();
    m_main.setHideAllowed(mayHide());
}

void WindowShell::trayHostLeft() {
    // Nothing could bring a hidden window back now.
    if (isSlidingOut() || isHidden(m_main.Left(), m_main.Width())) {
        m_slideOut.stop();
        m_restore.start();
    }
}

bool WindowShell::mayHide() const {
    return tray() && !isSlidingOut() && !isRestoring() && !isExiting() &&
           !isHidden(m_main.Left(), m_main.Width());
}

void WindowShell::trayActivated(QSystemTrayIcon::ActivationReason reason) {
    switch (trayAction(reason, mainWindowPlace())) {
        case TrayAction::Restore:
            m_restore.start();
            break;
        case TrayAction::ShowNormal:
            m_main.showNormal();
            m_main.activateWindow();
            break;
        case TrayAction::PopUpMenu:
            m_main.popUpMenu();
            break;
        case TrayAction::Nothing:
            break;
    }
}

bool WindowShell::acceptsAnswers() const {
    const MainWindowState state{.opened = !isOpening(),
                                .hidden = isHidden(m_main.Left(), m_main.Width()),
                                .sliding = isSlidingOut() || isRestoring(),
                                .closing = isExiting()};
    return answersAccepted(state, QApplication::activeModalWidget() != nullptr);
}

MainWindowPlace WindowShell::mainWindowPlace() const {
    if (isHidden(m_main.Left(), m_main.Width()))
        return MainWindowPlace::Hidden;
    return m_main.isMinimized() ? MainWindowPlace::Minimised : MainWindowPlace::OnScreen;
}

bool WindowShell::aboutShown() const {
    return m_help && m_help->isVisible();
}

double WindowShell::slideUnitNow() const {
    return slideUnit(m_desktop.screenHeight());
}

void WindowShell::TimerLoad_Timer() {
    m_opening.tick();
}

bool WindowShell::stepOpening() {
    const HeightStep step = mainOpeningStep(m_main.Height(), m_main.Top());
    m_main.setTopAndHeight(step.top, step.height);
    // A viewer opened meanwhile stays against the main window's top.
    if (KWindow* viewer = m_chords.window())
        viewer->setTop(m_main.Top());
    return step.done;
}

void WindowShell::openingEnded() {
    m_main.NewExercise();
    // The user may have chosen another instrument while the window opened.
    if (m_main.instrument() == Instrument::Piano)
        m_piano.open(true);
    // The keyboard works at once, also when the piano window has just opened.
    m_main.takeKeyboardFocus();
}

void WindowShell::addCompanion(CompanionWindow& window, std::function<bool()> wanted) {
    m_companions.push_back({&window, std::move(wanted)});
}

void WindowShell::mnuFileHide_Click() {
    if (!mayHide())
        return;
    // Hidden while still opening, the window comes back whole (and the
    // piano opens only with the restore).
    if (isOpening()) {
        while (!stepOpening()) {
        }
        m_opening.stop();
        m_main.NewExercise();
    }
    if (aboutShown())
        m_help->startClosing();
    if (m_main.instrument() == Instrument::Piano)
        m_piano.close();
    if (m_main.chordViewerWanted())
        m_chords.close();
    for (const Companion& companion : m_companions)
        if (companion.wanted())
            companion.window->close();
    m_main.setAway(true);
    m_main.setHideAllowed(false);
    m_slideSpeed = HideStartSpeed;
    m_homeLeft = roundHalfEven(m_main.Left());
    m_slideOut.start();
}

void WindowShell::TimerFadeOut_Timer() {
    m_slideOut.tick();
}

bool WindowShell::stepSlideOut() {
    const SlideStep step =
        slideAwayStep(m_main.Left(), m_slideSpeed, HideSlowing, slideUnitNow(), m_main.Width());
    m_slideSpeed = step.speed;
    m_main.setLeft(step.left);
    return step.done;
}

void WindowShell::TimerFadeIn_Timer() {
    m_restore.tick();
}

bool WindowShell::stepRestore() {
    const SlideStep step = restoreStep(m_main.Left(), m_slideSpeed, slideUnitNow(), m_homeLeft);
    m_slideSpeed = step.speed;
    m_main.setLeft(step.left);
    return step.done;
}

void WindowShell::restoreEnded() {
    m_main.setHideAllowed(mayHide());
    if (m_main.instrument() == Instrument::Piano)
        m_piano.open(true);
    if (m_main.chordViewerWanted())
        m_chords.open(false);
    for (const Companion& companion : m_companions)
        if (companion.wanted())
            companion.window->open(true);
    m_main.setAway(false);
    // Typing goes on where it left off; a menu the user has open stays.
    if (!QApplication::activePopupWidget())
        m_main.takeKeyboardFocus();
}

void WindowShell::mnuFileExit_Click() {
    if (aboutShown())
        m_help->startClosing();
    if (isExiting())
        return;
    for (const Companion& companion : m_companions)
        if (isShown(*companion.window))
            companion.window->close();
    if (isShown(m_piano))
        m_piano.close();
    // The exit runs from where the window stands: an opening stops, and a
    // restore under way would keep pulling the window back against the exit.
    m_opening.stop();
    m_restore.stop();
    m_exitPhase = m_main.chordViewerWanted() ? ExitPhase::ShrinkChordViewer : ExitPhase::Fold;
    m_exit.start();
}

void WindowShell::TimerUnload_Timer() {
    m_exit.tick();
}

bool WindowShell::stepExit() {
    switch (m_exitPhase) {
        case ExitPhase::ShrinkChordViewer:
            if (m_chords.window()) {
                if (m_chords.closingStep())
                    m_exitPhase = ExitPhase::Fold;
                break;
            }
            // The viewer is not open: nothing to shrink.
            m_exitPhase = ExitPhase::Fold;
            [[fallthrough]];
        case ExitPhase::Fold: {
            const HeightStep step = exitFoldStep(m_main.Height(), m_main.Top());
            // A window stopped early in its opening only ever gets smaller.
            m_main.setTopAndHeight(step.top, std::min(step.height, m_main.Height()));
            if (step.done) {
                m_exitPhase = ExitPhase::SlideAway;
                m_exitSpeed = ExitStartSpeed;
            }
            break;
        }
        case ExitPhase::SlideAway: {
            const SlideStep step = slideAwayStep(m_main.Left(), m_exitSpeed, ExitSlowing,
                                                 slideUnitNow(), m_main.Width());
            m_exitSpeed = step.speed;
            m_main.setLeft(step.left);
            if (step.done)
                m_exitPhase = ExitPhase::End;
            break;
        }
        case ExitPhase::End:
            return true;
    }
    return false;
}

void WindowShell::exitEnded() {
    m_tray.remove();
    m_desktop.exit(0);
}

void WindowShell::mnuHelpAbout_Click() {
    if (aboutShown())
        return;
    m_help = new FrmHelp(m_aboutLineAngle);
    // Centred on the screen at height 0, so that the opening grows it about
    // the screen's middle line.
    const QRect screen = m_main.screen()->geometry();
    m_help->setLeft((screen.left() + screen.width() / 2.0) * TwipsPerPixel - m_help->Width() / 2);
    m_help->setTop((screen.top() + screen.height() / 2.0) * TwipsPerPixel);
    m_help->setHeight(0);
    m_help->showOwnedBy(&m_main);
    m_help->activateWindow();
    // The window manager may hand the focus to nobody when it goes.
    connect(m_help, &QObject::destroyed, this, [this] {
        if (!isExiting() && !isSlidingOut())
            m_main.takeKeyboardFocus();
    });
    QCoreApplication::processEvents();
    m_help->startOpening();
}
