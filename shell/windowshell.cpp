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
            },
            [](const QWidget& window) {
                const QScreen* screen =
                    window.screen() ? window.screen() : QGuiApplication::primaryScreen();
                return screen ? double(screen->geometry().left()) * TwipsPerPixel : 0.0;
            }};
}

WindowShell::WindowShell(FrmHuvud& main, Desktop desktop)
    : m_main(main),
      m_desktop(std::move(desktop)),
      m_tray(::trayIcon(), FrmHuvud::TitleText, main.menu().menu(),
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
    m_main.menu().setHideAllowed(mayHide());
}

void WindowShell::trayHostLeft() {
    // Nothing could bring a hidden window back now.
    if (isSlidingOut() || mainHidden()) {
        m_slideOut.stop();
        m_restore.start();
    }
}

bool WindowShell::mayHide() const {
    return tray() && !isSlidingOut() && !isRestoring() && !isExiting() && !mainHidden();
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

void WindowShell::bringToFront() {
    if (isExiting())
        return;
    if (isSlidingOut() || isHidden(m_main.Left(), m_main.Width())) {
        m_slideOut.stop();
        // The restore's end gives the main window the keys.
        if (!isRestoring())
            m_restore.start();
        return;
    }
    if (m_main.isMinimized())
        m_main.showNormal();
    m_main.raise();
    m_main.takeKeyboardFocus();
}

bool WindowShell::acceptsAnswers() const {
    const MainWindowState state{.opened = !isOpening(),
                                .hidden = mainHidden(),
                                .sliding = isSlidingOut() || isRestoring(),
                                .closing = isExiting()};
    return answersAccepted(state, QApplication::activeModalWidget() != nullptr);
}

bool WindowShell::mainHidden() const {
    return isHidden(m_main.Left() - m_monitorLeft, m_main.Width());
}

void WindowShell::slideOffMonitor() {
    m_monitorLeft = m_desktop.monitorLeft(m_main);
    m_main.setLeftEdge(m_monitorLeft);
}

MainWindowPlace WindowShell::mainWindowPlace() const {
    if (mainHidden())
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
    // A companion opened meanwhile may stay against the main window's top.
    for (const Companion& companion : m_companions)
        if (KWindow* window = companion.window->window();
            window && companion.rule.followsTopWhileOpening)
            window->setTop(m_main.Top());
    return step.done;
}

void WindowShell::openingEnded() {
    m_opened = true;
    m_main.NewExercise();
    // As the user's choices stand now, which may have changed meanwhile.
    for (const Companion& companion : m_companions)
        if (companion.rule.opensAfterOpening && companion.rule.wanted())
            companion.window->open(true);
    // The keyboard works at once, also when the piano window has just opened.
    m_main.takeKeyboardFocus();
}

void WindowShell::addCompanion(CompanionWindow& window, CompanionRule rule) {
    m_companions.push_back({&window, std::move(rule)});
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
    for (const Companion& companion : m_companions)
        if (companion.rule.wanted())
            companion.window->close();
    m_main.setAway(true);
    m_main.menu().setHideAllowed(false);
    m_slideSpeed = HideStartSpeed;
    m_homeLeft = roundHalfEven(m_main.Left());
    m_homeDeviceLeft = m_desktop.deviceLeft(m_main);
    slideOffMonitor();
    m_slideOut.start();
}

void WindowShell::TimerFadeOut_Timer() {
    m_slideOut.tick();
}

bool WindowShell::stepSlideOut() {
    const SlideStep step = slideAwayStep(m_main.Left() - m_monitorLeft, m_slideSpeed, HideSlowing,
                                         slideUnitNow(), m_main.Width());
    m_slideSpeed = step.speed;
    m_main.setLeft(step.left + m_monitorLeft);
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
    m_main.setLeftEdge(std::nullopt);
    // At a scale above 1 the logical place may round to the device pixel
    // beside the one the window was hidden from.
    m_desktop.setDeviceLeft(m_main, m_homeDeviceLeft);
    m_main.menu().setHideAllowed(mayHide());
    for (const Companion& companion : m_companions)
        if (companion.rule.wanted())
            companion.window->open(companion.rule.ownedWhenRestored);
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
    bool shrinking = false;
    for (const Companion& companion : m_companions) {
        if (companion.rule.shrinksBeforeFold)
            shrinking = shrinking || companion.rule.wanted();
        else if (isShown(*companion.window))
            companion.window->close();
    }
    // The exit runs from where the window stands: an opening stops, and a
    // restore under way would keep pulling the window back against the exit.
    m_opening.stop();
    m_restore.stop();
    m_exitPhase = shrinking ? ExitPhase::ShrinkCompanions : ExitPhase::Fold;
    // Not when hidden: it is beyond the edge it slid off already.
    if (!mainHidden())
        slideOffMonitor();
    m_exit.start();
}

void WindowShell::TimerUnload_Timer() {
    m_exit.tick();
}

bool WindowShell::stepExit() {
    switch (m_exitPhase) {
        case ExitPhase::ShrinkCompanions:
            if (shrinkCompanionsStep())
                break;
            // None was open: nothing to shrink.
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
            const SlideStep step = slideAwayStep(m_main.Left() - m_monitorLeft, m_exitSpeed,
                                                 ExitSlowing, slideUnitNow(), m_main.Width());
            m_exitSpeed = step.speed;
            m_main.setLeft(step.left + m_monitorLeft);
            if (step.done)
                m_exitPhase = ExitPhase::End;
            break;
        }
        case ExitPhase::End:
            return true;
    }
    return false;
}

bool WindowShell::shrinkCompanionsStep() {
    bool stepped = false;
    bool shut = true;
    for (const Companion& companion : m_companions) {
        if (companion.rule.shrinksBeforeFold && companion.window->window()) {
            stepped = true;
            shut = companion.window->closingStep() && shut;
        }
    }
    if (shut)
        m_exitPhase = ExitPhase::Fold;
    return stepped;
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
