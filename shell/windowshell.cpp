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
            [](int code) { QCoreApplication::exit(code); }};
}

int trayMessage(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            return TrayMessage::LeftButtonUp;
        case QSystemTrayIcon::Context:
            return TrayMessage::RightButtonDown;
        case QSystemTrayIcon::DoubleClick:
            return TrayMessage::LeftDoubleClick;
        case QSystemTrayIcon::MiddleClick:
            return TrayMessage::MiddleButtonDown;
        default:
            return TrayMessage::MouseMove;
    }
}

WindowShell::WindowShell(FrmHuvud& main, CompanionWindow& piano, CompanionWindow& chords,
                         Desktop desktop)
    : m_main(main), m_piano(piano), m_chords(chords), m_desktop(std::move(desktop)) {
    const std::pair<QTimer**, void (WindowShell::*)()> sequences[] = {
        {&TimerLoad, &WindowShell::TimerLoad_Timer},
        {&TimerFadeOut, &WindowShell::TimerFadeOut_Timer},
        {&TimerFadeIn, &WindowShell::TimerFadeIn_Timer},
        {&TimerUnload, &WindowShell::TimerUnload_Timer}};
    for (auto [timer, tick] : sequences) {
        *timer = new QTimer(this);
        (*timer)->setInterval(20);
        connect(*timer, &QTimer::timeout, this, tick);
    }
    TimerTray = new QTimer(this);
    TimerTray->setInterval(1000);
    connect(TimerTray, &QTimer::timeout, this, &WindowShell::TimerTray_Timer);
    // Whether hiding is possible is decided when the menu opens.
    connect(main.mnuFile, &QMenu::aboutToShow, this, [this] { m_main.setHideAllowed(mayHide()); });
    connect(&main, &FrmHuvud::hideChosen, this, &WindowShell::mnuFileHide_Click);
    connect(&main, &FrmHuvud::exitChosen, this, &WindowShell::mnuFileExit_Click);
    connect(&main, &FrmHuvud::aboutChosen, this, &WindowShell::mnuHelpAbout_Click);
    main.dragBy(main.picTitle);
}

WindowShell::~WindowShell() {
    delete m_help;
    delete m_tray;
}

void WindowShell::startOpening() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    m_main.setHeight(0);
    m_main.setLeft((screen.center().x() + 1 - FrmHuvud::DesignedSize.width() / 2) * TwipsPerPixel);
    m_main.setTop((screen.center().y() + 1) * TwipsPerPixel);
    TimerLoad->start();
}

void WindowShell::TrayIconAdd() {
    if (m_desktop.trayAvailable())
        showTrayIcon();
    m_main.setHideAllowed(mayHide());
    TimerTray->start();
}

void WindowShell::TimerTray_Timer() {
    const bool available = m_desktop.trayAvailable();
    if (available && !m_tray) {
        showTrayIcon();
    } else if (!available && m_tray) {
        TrayIconRemove();
        TimerTray->start();
        // Nothing could bring a hidden window back now.
        if (isSlidingOut() || isHidden(m_main.Left(), m_main.Width())) {
            TimerFadeOut->stop();
            TimerFadeIn->start();
        }
    }
}

bool WindowShell::mayHide() const {
    return m_tray && !isSlidingOut() && !isRestoring() && !isExiting() &&
           !isHidden(m_main.Left(), m_main.Width());
}

void WindowShell::showTrayIcon() {
    m_tray = new QSystemTrayIcon(trayIcon());
    m_tray->setToolTip(FrmHuvud::TitleText);
    connect(m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                TrayIcon_Message(trayMessage(reason));
            });
    m_tray->show();
}

void WindowShell::TrayIconRemove() {
    TimerTray->stop();
    delete m_tray;
    m_tray = nullptr;
}

void WindowShell::TrayIcon_Message(double x) {
    switch (trayAction(x, mainWindowPlace())) {
        case TrayAction::Restore:
            TimerFadeIn->start();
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
    if (!openingStep())
        return;
    openingEnded();
    // The user may have chosen another instrument while the window opened.
    if (m_main.instrument() == Instrument::Piano)
        m_piano.open(true);
}

bool WindowShell::openingStep() {
    const HeightStep step = mainOpeningStep(m_main.Height(), m_main.Top());
    m_main.setTopAndHeight(step.top, step.height);
    // A viewer opened meanwhile stays against the main window's top.
    if (KWindow* viewer = m_chords.window())
        viewer->setTop(m_main.Top());
    return step.done;
}

void WindowShell::openingEnded() {
    TimerLoad->stop();
    m_main.NewExercise();
}

void WindowShell::mnuFileHide_Click() {
    if (!mayHide())
        return;
    // Hidden while still opening, the window comes back whole.
    if (isOpening()) {
        while (!openingStep()) {
        }
        openingEnded();
    }
    if (aboutShown())
        m_help->startClosing();
    if (m_main.instrument() == Instrument::Piano)
        m_piano.close();
    if (m_main.chordViewerWanted())
        m_chords.close();
    m_main.setHideAllowed(false);
    m_slideSpeed = HideStartSpeed;
    m_homeLeft = roundHalfEven(m_main.Left());
    TimerFadeOut->start();
}

void WindowShell::TimerFadeOut_Timer() {
    const SlideStep step =
        slideAwayStep(m_main.Left(), m_slideSpeed, HideSlowing, slideUnitNow(), m_main.Width());
    m_slideSpeed = step.speed;
    m_main.setLeft(step.left);
    if (step.done)
        TimerFadeOut->stop();
}

void WindowShell::TimerFadeIn_Timer() {
    const SlideStep step = restoreStep(m_main.Left(), m_slideSpeed, slideUnitNow(), m_homeLeft);
    m_slideSpeed = step.speed;
    m_main.setLeft(step.left);
    if (!step.done)
        return;
    TimerFadeIn->stop();
    m_main.setHideAllowed(mayHide());
    if (m_main.instrument() == Instrument::Piano)
        m_piano.open(true);
    if (m_main.chordViewerWanted())
        m_chords.open(false);
    // Typing goes on where it left off; a menu the user has open stays.
    if (!QApplication::activePopupWidget())
        m_main.activateWindow();
}

void WindowShell::mnuFileExit_Click() {
    if (aboutShown())
        m_help->startClosing();
    if (isExiting())
        return;
    if (isShown(m_piano))
        m_piano.close();
    // The exit runs from where the window stands: an opening stops, and a
    // restore under way would keep pulling the window back against the exit.
    TimerLoad->stop();
    TimerFadeIn->stop();
    m_exitPhase = m_main.chordViewerWanted() ? ExitPhase::ShrinkChordViewer : ExitPhase::Fold;
    TimerUnload->start();
}

void WindowShell::TimerUnload_Timer() {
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
            TimerUnload->stop();
            TrayIconRemove();
            m_desktop.exit(0);
            break;
    }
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
    QCoreApplication::processEvents();
    m_help->startOpening();
}
