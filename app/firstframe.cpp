// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "firstframe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Watches the window's events for its first paint, then goes. The frame
// reaches the screen when the paint returns, before the event loop runs fn.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget& window, std::function<void()> fn)
        : QObject(&window), m_fn(std::move(fn)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::move(m_fn));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_fn;
};

}  // namespace

void afterFirstFrame(QWidget& window, std::function<void()> fn) {
    new FirstFrameWatch(window, std::move(fn));
}
