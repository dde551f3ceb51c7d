// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <functional>
#include <vector>

#include "companionplace.h"
#include "kwindow.h"
#include "tickanimation.h"

// A window that opens against the main window (the piano keyboard, the chord
// viewer) as the window shell sees it. It exists only while open: closing
// unloads it with all its state, and opening again loads it afresh.
class CompanionWindow {
public:
    virtual ~CompanionWindow() = default;

    // The loaded window, or nullptr while it is closed.
    virtual KWindow* window() const = 0;
    // Shows the window, loading it (and starting its opening) if it is
    // closed, or turning a closing under way back into an opening. With an
    // owner it stays above the main window.
    virtual void open(bool ownedByMain) = 0;
    // Starts the closing animation, giving the keys the window had back to
    // the main window; does nothing while the window is closed.
    virtual void close() = 0;
    // One step of the closing, driven from outside (the exit sequence): stops
    // an opening under way; true once the window is shut and unloaded.
    virtual bool closingStep() = 0;
};

// The window of a companion: it grows open and shrinks shut on timers of its
// own, one step per tick, and reports closed() when it is shut.
class CompanionFrame : public KWindow {
    Q_OBJECT
public:
    bool isOpening() const;
    bool isClosing() const;
    // Starts the opening, or turns a closing under way back into an opening.
    void startOpening();
    void startClosing();
    // Where the window stands for the placing of the others: where it is
    // going while it opens.
    QRect takenPlace() const;
    // Goes to a new place by the rule it opened by, after the main window
    // moved; a window that keeps a place of its own stays where it is.
    virtual void placeAgain(const KWindow& main) { Q_UNUSED(main); }

    // Timer ticks.
    void TimerLoad_Timer();
    void TimerUnload_Timer();

signals:
    // The closing has ended: the window is to be unloaded.
    void closed();
    // The window manager asked the window to close (Alt+F4, a pager), or
    // Escape was pressed in it.
    void closeRequested();
    // The Menu key or Shift+F10, F1, and F6 pressed in the window.
    void menuRequested();
    void aboutRequested();
    void nextWindowRequested();

protected:
    CompanionFrame(const QSize& designedClientSize, const QColor& background);
    void closeEvent(QCloseEvent* event) override;
    // The keys of every window: Escape asks for the closing, as the window
    // manager's close does; the menu keys and F1 ask for the main window's.
    void keyPressEvent(QKeyEvent* event) override;
    // One step on the window's own geometry; true when fully open or shut.
    virtual bool growStep() = 0;
    virtual bool shrinkStep() = 0;
    // The place of a window that opens beside the main window, by the rule
    // of placeCompanion: clear of the main window and of the other open
    // companions, within the work area of the main window's monitor.
    CompanionPlace placeBeside(const KWindow& main, QSize size, QSize minimum, Side side);
    // Where a window placed otherwise goes as it opens.
    void setOpenPlace(const QRect& place) { m_openPlace = place; }

private:
    friend class CompanionSlot;

    TickAnimation m_opening;
    TickAnimation m_closing;
    QRect m_openPlace;
};

// Loads a companion's window when it opens, placed against the main window,
// and unloads it when its closing ends: the one life cycle of the piano
// keyboard and the chord viewer.
class CompanionSlot : public QObject, public CompanionWindow {
public:
    // Makes the window, placed and with its opening started, and shows it
    // with the given owner.
    using Loader = std::function<CompanionFrame*(QWidget* owner)>;
    // A window that is never owned lets the main window come in front of it.
    enum class Owning { AsAsked, Never };
    CompanionSlot(KWindow& main, Loader load, Owning owning = Owning::AsAsked);
    ~CompanionSlot() override;
    CompanionSlot(const CompanionSlot&) = delete;
    CompanionSlot& operator=(const CompanionSlot&) = delete;

    CompanionFrame* window() const override { return m_window; }
    void open(bool ownedByMain) override;
    void close() override;
    bool closingStep() override;
    bool isClosing() const { return m_window && m_window->isClosing(); }
    // Runs fn for the window loaded now, if any, and each time the window is
    // loaded again: for those who connect to it.
    void onLoad(std::function<void()> fn);

protected:
    // What a window manager's close asks of the window: by default nothing,
    // as the window belongs to a choice of the main window.
    virtual void closeRequested() {}
    // Follows the main window's moves: see placedAgain().
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void unload();
    void mainMoved();

    KWindow& m_main;
    Loader m_load;
    Owning m_owning;
    QRect m_mainPlace;  // where the main window stood at its last move
    std::vector<std::function<void()>> m_onLoad;
    CompanionFrame* m_window = nullptr;
};
