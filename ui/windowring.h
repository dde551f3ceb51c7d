// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>
#include <vector>

class KWindow;
class QWindow;

// The program's windows in the order F6 goes through them: F6 gives the keys
// to the next one that is open, and after the last back to the first. Once
// F6 has been used, a frame in the highlight colour marks the window with
// the keys wherever they go; before that no window shows one.
class WindowRing : public QObject {
public:
    struct Member {
        // The window while it is open and not closing, else nullptr.
        std::function<KWindow*()> window;
        // Gives it the keys.
        std::function<void()> takeKeys;
    };

    explicit WindowRing(QObject* parent = nullptr) : QObject(parent) {}

    // The next window in the order.
    void add(Member member);
    // F6 pressed in the window `from`.
    void next(const QWidget* from);

private:
    void markKeys(const QWindow* focused);

    std::vector<Member> m_members;
    bool m_marking = false;
};
