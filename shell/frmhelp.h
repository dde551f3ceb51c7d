// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QString>
#include <array>

#include "kwindow.h"
#include "shapes.h"
#include "tickanimation.h"

// The About window: names the program and its version, types out the credits
// one character at a time and then pulses a short line under them. It grows
// open and folds shut on its own timers, and is deleted when it has closed.
class FrmHelp : public KWindow {
    Q_OBJECT
public:
    static constexpr QSize DesignedSize{326, 196};
    static inline const QColor Background{48, 96, 224};

    // The pulsing line's phase in degrees lives with the caller and outlives
    // the window, so a later opening goes on from where the last one stopped.
    explicit FrmHelp(qint16& lineAngle);

    // Grows open about the middle line and types its text, then pulses the line.
    void startOpening();
    void startClosing();
    bool isOpening() const;
    bool isClosing() const;
    bool isTyping() const;
    bool isPulsing() const;

    // Timer ticks.
    void TimerLoad_Timer();
    void Timer2_Timer();
    void timerLine_Timer();
    void TimerUnload_Timer();

    // The whole text that is typed: the heading, then the credits.
    const QString& fullText() const { return Text1; }

    // Controls.
    QLabel* Label1;
    LineShape* Line1;
    LineShape* Line2;
    std::array<QLabel*, 2> lblReg;
    QLabel* OK;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A close from the window manager is a click on OK.
    void closeEvent(QCloseEvent* event) override;
    // Escape, Enter and Space close the window as OK does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // One step each, true at the end of the opening, the typing and the closing.
    bool stepOpening();
    bool typeOne();
    void pulseLine();
    bool stepClosing();

    qint16& LineAngle;
    QString Text1;
    RectShape* m_border;
    TickAnimation m_opening;
    TickAnimation m_typing;
    TickAnimation m_line;
    TickAnimation m_closing;
};
