#pragma once

class KWindow;

// A window that opens against the main window (the piano keyboard, the chord
// viewer). It exists only while open: closing unloads it with all its state,
// and opening again loads it afresh, placed against the main window.
class CompanionWindow {
public:
    virtual ~CompanionWindow() = default;

    // The loaded window, or nullptr while it is closed.
    virtual KWindow* window() const = 0;
    // Shows the window, loading it (and starting its opening) if it is closed;
    // with an owner it stays above the main window.
    virtual void open(bool ownedByMain) = 0;
    // Starts the closing animation; does nothing while the window is closed.
    virtual void startClosing() = 0;
    // Stops a running opening animation.
    virtual void stopOpening() = 0;
    // Closes the window at once.
    virtual void unload() = 0;
};
