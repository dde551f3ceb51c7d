// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>
#include <QTimer>
#include <array>
#include <functional>

#include "clock.h"
#include "companion.h"
#include "keyboard.h"
#include "keycursor.h"

class FrmHuvud;
class QPainter;

// Seconds from an arbitrary start; the blink measures its second with it.

// A piano key: a push button without caption whose background colour the
// window sets and reads. It starts in its normal colour, white or black.
class PianoKey : public QPushButton {
    Q_OBJECT
public:
    PianoKey(QWidget* parent, const QRect& place, bool black);
    QColor backColor() const { return m_backColor; }
    bool isBlack() const { return m_black; }
    void setBackColor(const QColor& color);
    // The keyboard cursor's frame, drawn on this key while it stands here.
    bool hasCursorFrame() const { return m_cursor; }
    void setCursorFrame(bool shown);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void drawCursor(QPainter& painter) const;

    bool m_black;
    bool m_cursor = false;
    QColor m_backColor;
};

// The piano keyboard window, hung below the main window. A click on a key
// answers the note being asked; after a miss the right key blinks red for
// a second.
class FrmKlavier : public CompanionFrame {
    Q_OBJECT
public:
    static constexpr QSize DesignedSize{720, 142};

    FrmKlavier(FrmHuvud& main, MsClock clock);

    std::array<PianoKey*, WhiteKeyCount> vit;
    std::array<PianoKey*, BlackKeyCount> svart;

    // The answer entry: the key of this pitch pressed. A pitch the keyboard
    // lacks answers wrong.
    void answer(PitchCode key);
    // The keyboard cursor: it starts on C4 and is drawn from the first move
    // or answer by the keys on, and spoken at every step.
    PitchCode cursorPitch() const { return m_cursorPitch; }
    void moveCursor(CursorMove move);
    // Enter or Space: the key under the cursor clicked, once the cursor is
    // shown; before that the press only shows it.
    void answerAtCursor();
    PianoKey* keyOf(PitchCode pitch) const;

    // A key held down elsewhere (on a MIDI keyboard) shows pressed here.
    void setKeyHeld(PitchCode key, bool held);

    void TimerFelBlinkV_Timer();
    void TimerFelBlinkS_Timer();
    // The key whose blink runs, if any.
    PianoKey* blinkingKey() const;

signals:
    // A key held down by the mouse and let go again, whether or not the
    // release answers (it does not when the pointer has left the key).
    void keyPushed(PitchCode key);
    void keyReleased(PitchCode key);

protected:
    bool growStep() override;
    bool shrinkStep() override;

private:
    void connectKey(PianoKey* key, PitchCode pitch);
    void showCursor();
    void ShowCorrectKey(PitchCode right);
    void blinkStep(PianoKey* key, const QColor& normal, QTimer* timer);

    FrmHuvud& m_main;
    MsClock m_clock;
    QTimer* TimerFelBlinkV;  // blinks vit(BlinkWhiteKey)
    QTimer* TimerFelBlinkS;  // blinks svart(BlinkBlackKey)
    qint64 BlinkStart = 0;
    qint16 BlinkWhiteKey = 0;
    qint16 BlinkBlackKey = 0;
    PitchCode m_cursorPitch = PianoCursorStart;
};
