// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowring.h"

#include <QGuiApplication>
#include <QWindow>

#include "kwindow.h"

void WindowRing::add(Member member) {
    m_members.push_back(std::move(member));
}

void WindowRing::next(const QWidget* from) {
    const size_t count = m_members.size();
    size_t at = 0;
    while (at < count && m_members[at].window() != from)
        ++at;
    // Tries each member once, skipping closed ones; with three members and `from` at 2 it tries 0,
    // 1, 2. If `from` is absent, `at` is the count, so it tries 1, 2, 0.
    for (size_t step = 1; step <= count; ++step) {
        const Member& member = m_members[(at + step) % count];
        if (member.window()) {
            member.takeKeys();
            break;
        }
    }
    // The focus-change connection is made once, on the first F6, so no frames show before it.
    if (!m_marking) {
        m_marking = true;
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &WindowRing::markKeys);
    }
    // Marks now too, for the window that has the focus at this moment.
    markKeys(QGuiApplication::focusWindow());
}

void WindowRing::markKeys(const QWindow* focused) {
    for (const Member& member : m_members) {
        if (KWindow* window = member.window())
            window->showKeysFrame(focused && window->windowHandle() == focused);
    }
}
