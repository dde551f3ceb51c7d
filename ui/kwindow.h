// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRectF>
#include <QTimer>
#include <QWidget>
#include <optional>

class QScreen;

// Twips are the unit of window geometry: 15 twips make one logical pixel.
inline constexpr int TwipsPerPixel = 15;

// The program's blue window background.
inline const QColor WindowBlue(66, 132, 247);

// A borderless top-level window with no taskbar button whose geometry is read
// and written in twips. Controls live on client(), which keeps the designed
// size while the window itself grows, shrinks or slides.
//
// The window keeps the exact twips it was given as its logical geometry, so
// fractional steps add up exactly; only a drag by the user moves it otherwise.
// A window moved beyond the left edge of the screen (where window managers
// would clamp it) shows only its on-screen part: the window is narrowed and
// the client shifted, and it is unmapped once nothing of it is left to show.
class KWindow : public QWidget {
    Q_OBJECT
public:
    explicit KWindow(const QSize& designedClientSize, const QColor& background = WindowBlue);

    double Left() const { return logical().left; }
    double Top() const { return logical().top; }
    double Width() const { return logical().width; }
    double Height() const { return logical().height; }
    void setLeft(double twips) { setLeftAndWidth(twips, Width()); }
    void setTop(double twips) { setTopAndHeight(twips, Height()); }
    void setWidth(double twips) { setLeftAndWidth(Left(), twips); }
    void setHeight(double twips) { setTopAndHeight(Top(), twips); }
    // Both edges of one axis in one change, so that no window manager or
    // screen sees the window moved but not yet resized in between.
    void setLeftAndWidth(double left, double width);
    void setTopAndHeight(double top, double height);

    QWidget* client() const { return m_client; }

    // The edge left of which the window shows nothing, twips; by default the
    // virtual screen's left edge.
    void setLeftEdge(std::optional<double> twips) { m_leftEdge = twips; }

    // The left edge in device pixels as the display has it: at a scale
    // above 1, a logical place does not name every device pixel. Set only
    // where the program places its windows itself (X11).
    int deviceLeft();
    void setDeviceLeft(int x);

    // Shows the window; with an owner it stays above that window.
    void showOwnedBy(QWidget* owner);

    // A one-pixel frame in the highlight colour round the window: it has the
    // keys. Made the first time it is shown.
    void showKeysFrame(bool shown);

    // Any mouse button pressed on the surface drags this window (and only it)
    // once the pointer has moved past the drag distance with the button held;
    // a click that does not move moves nothing.
    void dragBy(QWidget* surface);

protected:
    // A window timer with its interval, stopped until the window starts it.
    QTimer* newTimer(int milliseconds);

    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TwipsRect {
        double left = 0, top = 0, width = 0, height = 0;
    };
    TwipsRect logical() const;
    void present(const TwipsRect& rect);
    void followPointer(QPointF global);

    QWidget* m_client;
    QWidget* m_owner = nullptr;
    TwipsRect m_logical;
    QRect m_presented;      // the pixel geometry last given for m_logical
    QPointF m_pressPoint;   // where the button held on a grab surface went down, global
    QPointF m_pressOffset;  // twips from the window's top left to where a drag grabbed it
    Qt::MouseButton m_dragButton = Qt::NoButton;  // held on a grab surface, not yet released
    bool m_draggingByHand = false;                // the window follows m_dragButton's moves
    bool m_movedBySystem = false;                 // by the window manager, since the last present()
    bool m_sizeHeld = false;  // mapped with a fixed size the window manager has yet to see
    QList<QObject*> m_dragSurfaces;
    QWidget* m_keysFrame = nullptr;
    std::optional<double> m_leftEdge;
};

// A rectangle in twips as the logical pixels it shows on.
QRect pixelsOf(const QRectF& twips);

// Whether the program runs as a Wayland client, where the compositor places
// every window and takes no place the program gives it.
bool onWayland();

// The free area of a monitor, without panels and trays: Qt leaves them in on
// X11 where there are several monitors.
QRect workAreaOf(const QScreen& screen);

// The free area of the screen the window stands on (without panels and
// trays), in twips.
QRectF availableTwips(const QWidget& window);
