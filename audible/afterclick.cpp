// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "afterclick.h"

#include <QGuiApplication>
#include <QMouseEvent>

namespace {

// Waits, as an event filter of the application, for the release of the last button.
class ReleaseWatch : public QObject {
public:
    ReleaseWatch(QObject* context, std::function<void()> action)
        : QObject(context), m_action(std::move(action)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
            qApp->removeEventFilter(this);
            // Queued: the release first reaches the control and ends its click.
            QMetaObject::invokeMethod(parent(), std::move(m_action), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

}  // namespace

void runAfterTheClick(QObject* context, std::function<void()> action) {
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        QMetaObject::invokeMethod(context, std::move(action), Qt::QueuedConnection);
    else
        new ReleaseWatch(context, std::move(action));
}
