// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "companionrules.h"
#include "windowshell.h"
#include "wiring.h"

// A piano or chord window that records what the shell asks of it. Its window
// opens at once at its full size; its own animations are not the shell's, and
// a closing driven from outside takes `stepsToClose` steps.
class FakeCompanion : public CompanionWindow {
public:
    explicit FakeCompanion(QSize designed) : m_designed(designed) {}

    KWindow* window() const override { return m_window.get(); }
    void open(bool ownedByMain) override {
        opens.push_back(ownedByMain);
        if (!m_window)
            m_window = std::make_unique<KWindow>(m_designed);
        m_window->show();
    }
    void close() override { ++closings; }
    bool closingStep() override {
        ++closingSteps;
        if (m_window && closingSteps % stepsToClose == 0)
            m_window.reset();
        return !m_window;
    }

    std::vector<bool> opens;  // ownedByMain of every open
    int closings = 0, closingSteps = 0;
    int stepsToClose = 9;

private:
    QSize m_designed;
    std::unique_ptr<KWindow> m_window;
};

// Calls tick while the animation runs; the number of ticks it took.
inline int ticksUntilStopped(const std::function<bool()>& running,
                             const std::function<void()>& tick, int limit = 1000) {
    int ticks = 0;
    while (running() && ticks < limit) {
        tick();
        ++ticks;
    }
    return ticks;
}

inline void runDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main window centred on a 1024 x 768 screen, fully open, with the shell
// and its two companions.
class ShellTest : public ::testing::Test {
protected:
    static constexpr double Screen768 = 768 * 15;
    static constexpr double CentredLeft = 4380;

    FrmHuvud main{[] { return 0.5; }};
    FakeCompanion piano{{720, 142}};
    FakeCompanion chords{{237, 221}};
    bool trayAvailable = true;
    bool trayShowsMenus = false;
    std::vector<int> exitCodes;
    double monitorLeft = 0;  // of the monitor the main window is on
    WindowShell shell{main, Desktop{[] { return Screen768; }, [this] { return trayAvailable; },
                                    [this](int code) { exitCodes.push_back(code); },
                                    [this] { return trayShowsMenus; },
                                    [this](const QWidget&) { return monitorLeft; }}};

    ShellTest() {
        shell.addCompanion(piano, keyboardRule(main.options()));
        shell.addCompanion(chords, chordViewerRule(main.options()));
        wireShell(main, shell);
        main.setLeft(CentredLeft);
        main.setTop(4320);
        main.setHeight(3840);
        main.show();
    }
};
