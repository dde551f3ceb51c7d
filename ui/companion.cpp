#include "companion.h"

#include <QTimer>
#include <utility>

CompanionFrame::CompanionFrame(const QSize& designedClientSize, const QColor& background)
    : KWindow(designedClientSize, background),
      m_timerLoad(newTimer(20)),
      m_timerUnload(newTimer(20)) {
    connect(m_timerLoad, &QTimer::timeout, this, &CompanionFrame::TimerLoad_Timer);
    connect(m_timerUnload, &QTimer::timeout, this, &CompanionFrame::TimerUnload_Timer);
}

bool CompanionFrame::isOpening() const {
    return m_timerLoad->isActive();
}

bool CompanionFrame::isClosing() const {
    return m_timerUnload->isActive();
}

void CompanionFrame::startOpening() {
    m_timerUnload->stop();
    m_timerLoad->start();
}

void CompanionFrame::startClosing() {
    m_timerUnload->start();
}

void CompanionFrame::TimerLoad_Timer() {
    if (growStep())
        m_timerLoad->stop();
}

void CompanionFrame::TimerUnload_Timer() {
    closeOneStep();
}

bool CompanionFrame::closeOneStep() {
    m_timerLoad->stop();
    if (!shrinkStep())
        return false;
    m_timerUnload->stop();
    emit closed();
    return true;
}

CompanionSlot::CompanionSlot(QWidget& main, Loader load) : m_main(main), m_load(std::move(load)) {}

CompanionSlot::~CompanionSlot() {
    delete m_window;
}

void CompanionSlot::open(bool ownedByMain) {
    if (m_window) {
        if (m_window->isClosing())
            m_window->startOpening();
    } else {
        m_window = m_load();
        QObject::connect(m_window, &CompanionFrame::closed, m_window, [this] { unload(); });
        for (const auto& fn : m_onLoad)
            fn();
    }
    m_window->showOwnedBy(ownedByMain ? &m_main : nullptr);
}

void CompanionSlot::onLoad(std::function<void()> fn) {
    m_onLoad.push_back(std::move(fn));
}

void CompanionSlot::close() {
    if (m_window)
        m_window->startClosing();
}

bool CompanionSlot::closingStep() {
    return !m_window || m_window->closeOneStep();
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
