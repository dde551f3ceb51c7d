#pragma once

#include <QLabel>
#include <QString>
#include <QTimer>
#include <array>

#include "kwindow.h"
#include "shapes.h"

// The About window: names the program and its version, types out the credits
// one character at a time and then pulses a short line under them. It grows
// open and folds shut on its own timers, and is deleted when it has closed.
class FrmHelp : public KWindow {
    Q_OBJECT
public:
    static constexpr QSize DesignedSize{326, 196};
    static inline const QColor Background{48, 96, 224};

    // The phase of the pulsing line in degrees; it outlives the window, so a
    // later opening goes on from where the last one stopped.
    static inline qint16 LineAngle = 0;

    FrmHelp();

    // Timer ticks.
    void TimerLoad_Timer();
    void Timer2_Timer();
    void timerLine_Timer();
    void TimerUnload_Timer();

    // The whole text that is typed: the heading, then the credits.
    QString Text1;

    // Controls.
    QLabel* Label1;
    LineShape* Line1;
    LineShape* Line2;
    std::array<QLabel*, 2> lblReg;
    QLabel* OK;

    QTimer* TimerLoad;
    QTimer* Timer2;
    QTimer* timerLine;
    QTimer* TimerUnload;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    RectShape* m_border;
};
