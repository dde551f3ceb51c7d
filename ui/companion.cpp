// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "companion.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <utility>

#include "windowkeys.h"

namespace {

QRect placeOf(const KWindow& window) {
    return pixelsOf(QRectF(window.Left(), window.Top(), window.Width(), window.Height()));
}

// The monitors in the order of QGuiApplication::screens().
std::vector<QRect> monitorRects() {
    std::vector<QRect> monitors;
    for (const QScreen* screen : QGuiApplication::screens())
        monitors.push_back(screen->geometry());
    return monitors;
}

}  // namespace

CompanionFrame::CompanionFrame(const QSize& designedClientSize, const QColor& background)
    : KWindow(designedClientSize, background),
      m_opening(20, [this] { return growStep(); }),
      // A closing stops an opening under way.
      m_closing(
          20,
          [this] {
              m_opening.stop();
              return shrinkStep();
          },
          [this] { emit closed(); }) {
    // Opened by the program, often while the user is busy elsewhere (a menu
    // open from the notification area): it takes no focus from them.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void CompanionFrame::closeEvent(QCloseEvent* event) {
    // The window goes only by its own closing; the owner decides what a
    // close from the window manager means.
    event->ignore();
    if (event->spontaneous())
        emit closeRequested();
}

void CompanionFrame::keyPressEvent(QKeyEvent* event) {
    switch (windowKeyOf(*event)) {
        case WindowKey::Menu:
            emit menuRequested();
            break;
        case WindowKey::About:
            emit aboutRequested();
            break;
        case WindowKey::NextWindow:
            emit nextWindowRequested();
            break;
        case WindowKey::Escape:
            emit closeRequested();
            break;
        case WindowKey::None:
            KWindow::keyPressEvent(event);
    }
}

bool CompanionFrame::isOpening() const {
    return m_opening.isRunning();
}

bool CompanionFrame::isClosing() const {
    return m_closing.isRunning();
}

void CompanionFrame::startOpening() {
    m_closing.stop();
    m_opening.start();
}

void CompanionFrame::startClosing() {
    m_closing.start();
}

QRect CompanionFrame::takenPlace() const {
    return isOpening() ? m_openPlace : geometry();
}

CompanionPlace CompanionFrame::placeBeside(const KWindow& main, QSize size, QSize minimum,
                                           Side side) {
    const QRect mainPlace = placeOf(main);
    // The monitor the main window stands on now: the window's own screen
    // follows a drag only once the window system has told it.
    const QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
    if (const int monitor = monitorOf(mainPlace, monitorRects()); monitor >= 0)
        screen = QGuiApplication::screens().at(monitor);
    CompanionRequest request{.main = mainPlace,
                             .taken = {},
                             .workArea = workAreaOf(*screen),
                             .size = size,
                             .minimum = minimum,
                             .side = side};
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const auto* other = qobject_cast<const CompanionFrame*>(widget);
        if (other && other != this && other->isVisible() && !other->isClosing())
            request.taken.push_back(other->takenPlace());
    }
    const CompanionPlace place = placeCompanion(request);
    m_openPlace = place.rect;
    return place;
}

void CompanionFrame::TimerLoad_Timer() {
    m_opening.tick();
}

void CompanionFrame::TimerUnload_Timer() {
    m_closing.tick();
}

CompanionSlot::CompanionSlot(KWindow& main, Loader load, Owning owning)
    : m_main(main), m_load(std::move(load)), m_owning(owning), m_mainPlace(placeOf(main)) {
    m_main.installEventFilter(this);
}

CompanionSlot::~CompanionSlot() {
    delete m_window;
}

void CompanionSlot::open(bool ownedByMain) {
    // A tiling Wayland compositor floats a window that has a parent and
    // tiles any other: there every companion is the main window's.
    const bool owned = onWayland() || (ownedByMain && m_owning == Owning::AsAsked);
    QWidget* owner = owned ? &m_main : nullptr;
    if (m_window) {
        if (m_window->isClosing())
            m_window->startOpening();
        m_window->showOwnedBy(owner);
        return;
    }
    m_window = m_load(owner);
    QObject::connect(m_window, &CompanionFrame::closed, m_window, [this] { unload(); });
    QObject::connect(m_window, &CompanionFrame::closeRequested, m_window,
                     [this] { closeRequested(); });
    for (const auto& fn : m_onLoad)
        fn();
}

void CompanionSlot::onLoad(std::function<void()> fn) {
    if (m_window)
        fn();
    m_onLoad.push_back(std::move(fn));
}

void CompanionSlot::close() {
    if (!m_window)
        return;
    // The keys go back to the main window, not to nobody.
    if (m_window->isActiveWindow())
        m_main.activateWindow();
    m_window->startClosing();
}

bool CompanionSlot::closingStep() {
    return !m_window || m_window->m_closing.tick();
}

// The window may be in one of its own handlers: it goes once control is back
// in the event loop.
void CompanionSlot::unload() {
    CompanionFrame* closing = std::exchange(m_window, nullptr);
    if (!closing)
        return;
    closing->hide();
    closing->deleteLater();
}

bool CompanionSlot::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_main && event->type() == QEvent::Move)
        mainMoved();
    return QObject::eventFilter(watched, event);
}

// A closing window is left to go where it is.
void CompanionSlot::mainMoved() {
    const QRect before = std::exchange(m_mainPlace, placeOf(m_main));
    if (m_window && m_window->isVisible() && !m_window->isClosing() &&
        placedAgain(before, m_mainPlace, monitorRects(), m_window->takenPlace()))
        m_window->placeAgain(m_main);
}
