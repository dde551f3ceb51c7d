#pragma once

#include <QPushButton>
#include <QTimer>
#include <array>
#include <functional>

#include "keyboard.h"
#include "kwindow.h"

class FrmHuvud;

// Seconds from an arbitrary start; the blink measures its second with it.
using Clock = std::function<double()>;
Clock steadyClock();

// A piano key: a push button without caption whose background colour the
// window sets and reads. It starts in its normal colour, white or black.
class PianoKey : public QPushButton {
    Q_OBJECT
public:
    PianoKey(QWidget* parent, const QRect& place, bool black);
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_black;
    QColor m_backColor;
};

// The piano keyboard window, hung below the main window. A click on a key
// answers the note being asked; after a miss the right key blinks red for
// a second.
class FrmKlavier : public KWindow {
    Q_OBJECT
public:
    static constexpr QSize DesignedSize{720, 142};

    FrmKlavier(FrmHuvud& main, Clock clock);

    std::array<PianoKey*, WhiteKeyCount> vit;
    std::array<PianoKey*, BlackKeyCount> svart;

    QTimer* TimerFelBlinkV;  // blinks vit(BlinkWhiteKey)
    QTimer* TimerFelBlinkS;  // blinks svart(BlinkBlackKey)
    QTimer* TimerLoad;
    QTimer* TimerUnload;

    double BlinkStart = 0;
    qint16 BlinkWhiteKey = 0;
    qint16 BlinkBlackKey = 0;

    void TimerFelBlinkV_Timer();
    void TimerFelBlinkS_Timer();
    void TimerLoad_Timer();
    void TimerUnload_Timer();

    bool isClosing() const { return TimerUnload->isActive(); }
    // Turns a closing under way back into an opening.
    void cancelClosing();

signals:
    // The closing has ended: the window is to be unloaded.
    void closed();

private:
    void judge(PitchCode key);
    void ShowCorrectKey();
    void blinkStep(PianoKey* key, const QColor& normal, QTimer* timer);

    FrmHuvud& m_main;
    Clock m_clock;
};
