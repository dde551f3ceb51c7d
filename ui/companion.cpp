// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "companion.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <utility>

#include "windowkeys.h"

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
    const QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
    CompanionRequest request{
        .main = pixelsOf(QRectF(main.Left(), main.Top(), main.Width(), main.Height())),
        .taken = {},
        .workArea = screen->availableGeometry(),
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

CompanionSlot::CompanionSlot(QWidget& main, Loader load) : m_main(main), m_load(std::move(load)) {}

CompanionSlot::~CompanionSlot() {
    delete m_window;
}

void CompanionSlot::open(bool ownedByMain) {
    // A tiling Wayland compositor floats a window that has a parent and
    // tiles any other: there every companion is the main window's.
    QWidget* owner = ownedByMain || onWayland() ? &m_main : nullptr;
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
