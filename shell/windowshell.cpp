#include "windowshell.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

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
    connect(main.TimerLoad, &QTimer::timeout, this, &WindowShell::TimerLoad_Timer);
    connect(main.TimerFadeOut, &QTimer::timeout, this, &WindowShell::TimerFadeOut_Timer);
    connect(main.TimerFadeIn, &QTimer::timeout, this, &WindowShell::TimerFadeIn_Timer);
    connect(main.TimerUnload, &QTimer::timeout, this, &WindowShell::TimerUnload_Timer);
    FrmHuvud::onChosen(main.mnuFileHide, [this] { mnuFileHide_Click(); });
    FrmHuvud::onChosen(main.mnuFileExit, [this] { mnuFileExit_Click(); });
    FrmHuvud::onChosen(main.mnuHelpAbout, [this] { mnuHelpAbout_Click(); });
    main.dragBy(main.picTitle);
}

WindowShell::~WindowShell() {
    delete m_help;
    delete m_tray;
}

void WindowShell::TrayIconAdd() {
    if (!m_desktop.trayAvailable()) {
        m_main.mnuFileHide->setEnabled(false);
        return;
    }
    m_tray = new QSystemTrayIcon(trayIcon());
    m_tray->setToolTip(FrmHuvud::TitleText);
    connect(m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                TrayIcon_Message(trayMessage(reason));
            });
    m_tray->show();
}

void WindowShell::TrayIconRemove() {
    delete m_tray;
    m_tray = nullptr;
}

void WindowShell::TrayIcon_Message(double x) {
    switch (trayAction(x, isHidden(m_main.Left(), m_main.Width()))) {
        case TrayAction::Restore:
            m_main.TimerFadeIn->start();
            break;
        case TrayAction::PopUpMenu:
            m_main.mnuFile->popup(QCursor::pos());
            break;
        case TrayAction::Nothing:
            break;
    }
}

bool WindowShell::aboutShown() const {
    return m_help && m_help->isVisible();
}

double WindowShell::slideUnitNow() const {
    return slideUnit(m_desktop.screenHeight());
}

void WindowShell::TimerLoad_Timer() {
    const HeightStep step = mainOpeningStep(m_main.Height(), m_main.Top());
    m_main.setHeight(step.height);
    m_main.setTop(step.top);
    if (!step.done)
        return;
    m_main.TimerLoad->stop();
    // The user may have chosen another instrument while the window opened.
    if (m_main.mnuFileInsPiano->isChecked())
        m_piano.open(true);
    m_main.NewExercise();
}

void WindowShell::mnuFileHide_Click() {
    if (aboutShown())
        m_help->TimerUnload->start();
    if (m_main.mnuFileInsPiano->isChecked())
        m_piano.startClosing();
    if (m_main.mnuFileShowackord->isChecked())
        m_chords.startClosing();
    m_main.mnuFileHide->setEnabled(false);
    SlideSpeed = HideStartSpeed;
    HomeLeft = roundHalfEven(m_main.Left());
    m_main.TimerFadeOut->start();
}

void WindowShell::TimerFadeOut_Timer() {
    const SlideStep step =
        slideAwayStep(m_main.Left(), SlideSpeed, HideSlowing, slideUnitNow(), m_main.Width());
    SlideSpeed = step.speed;
    m_main.setLeft(step.left);
    if (step.done)
        m_main.TimerFadeOut->stop();
}

void WindowShell::TimerFadeIn_Timer() {
    const SlideStep step = restoreStep(m_main.Left(), SlideSpeed, slideUnitNow(), HomeLeft);
    SlideSpeed = step.speed;
    m_main.setLeft(step.left);
    if (!step.done)
        return;
    m_main.TimerFadeIn->stop();
    m_main.mnuFileHide->setEnabled(true);
    if (m_main.mnuFileInsPiano->isChecked())
        m_piano.open(true);
    if (m_main.mnuFileShowackord->isChecked())
        m_chords.open(false);
}

void WindowShell::mnuFileExit_Click() {
    if (aboutShown())
        m_help->TimerUnload->start();
    if (isShown(m_piano))
        m_piano.startClosing();
    // A restore under way would keep pulling the window back against the
    // exit's own slide, which shares its speed, and the exit would never end.
    m_main.TimerFadeIn->stop();
    UnloadPhase = m_main.mnuFileShowackord->isChecked() ? 1 : 2;
    m_main.TimerUnload->start();
}

void WindowShell::TimerUnload_Timer() {
    KWindow* viewer = m_chords.window();
    if (UnloadPhase == 1 && !viewer)
        UnloadPhase = 2;  // the viewer is not open: nothing to shrink

    switch (UnloadPhase) {
        case 1: {
            m_chords.stopOpening();
            const WidthStep step = chordShrinkStep(viewer->Width());
            viewer->setWidth(step.width);
            if (step.done) {
                UnloadPhase = 2;
                m_chords.unload();
            }
            break;
        }
        case 2: {
            const HeightStep step = exitFoldStep(m_main.Height(), m_main.Top());
            m_main.setHeight(step.height);
            m_main.setTop(step.top);
            if (step.done) {
                UnloadPhase = 3;
                SlideSpeed = ExitStartSpeed;
            }
            break;
        }
        case 3: {
            const SlideStep step = slideAwayStep(m_main.Left(), SlideSpeed, ExitSlowing,
                                                 slideUnitNow(), m_main.Width());
            SlideSpeed = step.speed;
            m_main.setLeft(step.left);
            if (step.done)
                UnloadPhase = 4;
            break;
        }
        case 4:
            m_main.TimerUnload->stop();
            TrayIconRemove();
            m_desktop.exit(0);
            break;
    }
}

void WindowShell::mnuHelpAbout_Click() {
    if (aboutShown())
        return;
    m_help = new FrmHelp;
    // Centred on the screen at height 0, so that the opening grows it about
    // the screen's middle line.
    const QRect screen = m_main.screen()->geometry();
    m_help->setLeft((screen.left() + screen.width() / 2.0) * TwipsPerPixel - m_help->Width() / 2);
    m_help->setTop((screen.top() + screen.height() / 2.0) * TwipsPerPixel);
    m_help->setHeight(0);
    m_help->showOwnedBy(&m_main);
    QCoreApplication::processEvents();
    m_help->TimerLoad->start();
}
