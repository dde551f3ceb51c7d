// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kwindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "accessiblerole.h"
#include "fonts.h"
#include "shapes.h"

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define KLANGVIK_HAVE_XCB 1
#endif

namespace {

#ifdef KLANGVIK_HAVE_XCB
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    auto cookie = xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// The program's connection to the X server, or nullptr on another platform.
xcb_connection_t* x11Connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Whether the window manager running now moves windows on request.
bool windowManagerMoves(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t moveResize) {
    const xcb_atom_t supportedAtom = internAtom(connection, "_NET_SUPPORTED");
    xcb_get_property_reply_t* supported = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supportedAtom, XCB_ATOM_ATOM, 0, 1024),
        nullptr);
    if (!supported)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported));
    const auto* end = atoms + xcb_get_property_value_length(supported) / sizeof(xcb_atom_t);
    const bool moves = std::find(atoms, end, moveResize) != end;
    free(supported);
    return moves;
}

// The work area the window manager gives the whole desktop (_NET_WORKAREA),
// in device pixels; empty where it gives none.
QRect desktopWorkArea(xcb_connection_t* connection) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, internAtom(connection, "_NET_WORKAREA"),
                         XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    QRect area;
    if (reply && xcb_get_property_value_length(reply) >= int(4 * sizeof(uint32_t))) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        area = QRect(int(v[0]), int(v[1]), int(v[2]), int(v[3]));
    }
    free(reply);
    return area;
}
#endif

bool onX11() {
#ifdef KLANGVIK_HAVE_XCB
    return x11Connection() != nullptr;
#else
    return false;
#endif
}

// Asks the window manager to move the window with the pointer (button 1) as
// from the press, which lay sincePress logical pixels back along the
// pointer's way: the grabbed point stays under the pointer. Qt's own request
// names the pointer's place now, which would leave the window behind by the
// distance the pointer went before the move began.
bool startSystemMoveFromPress(QWidget* window, QPointF sincePress) {
    // A Wayland compositor moves a window only itself, from the press it knows.
    if (onWayland())
        return window->windowHandle()->startSystemMove();
#ifdef KLANGVIK_HAVE_XCB
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return false;
    const xcb_window_t id = xcb_window_t(window->winId());
    xcb_query_pointer_reply_t* pointer =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, id), nullptr);
    if (!pointer)
        return false;
    const xcb_window_t root = pointer->root;
    const QPoint back = (sincePress * window->devicePixelRatioF()).toPoint();
    const QPoint press(pointer->root_x - back.x(), pointer->root_y - back.y());
    free(pointer);
    const xcb_atom_t moveResize = internAtom(connection, "_NET_WM_MOVERESIZE");
    if (!windowManagerMoves(connection, root, moveResize))
        return false;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = moveResize;
    message.data.data32[0] = uint32_t(press.x());
    message.data.data32[1] = uint32_t(press.y());
    message.data.data32[2] = 8;  // _NET_WM_MOVERESIZE_MOVE
    message.data.data32[3] = 1;  // the button
    message.data.data32[4] = 1;  // from an application
    // The window manager takes the pointer over from the grab the press made.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
#else
    Q_UNUSED(window);
    Q_UNUSED(sincePress);
    return false;
#endif
}

// Qt has no flag for "no taskbar button" on X11: the window manager reads it
// from _NET_WM_STATE when the window is mapped, and forgets it on unmap.
void markSkipTaskbar(QWidget* window) {
#ifdef KLANGVIK_HAVE_XCB
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t atoms[] = {internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                internAtom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, xcb_window_t(window->winId()), state,
                        XCB_ATOM_ATOM, 32, 2, atoms);
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

// Qt sets WM_TRANSIENT_FOR only for dialog-like windows and clears it when it
// maps a plain one; the window manager keeps an owned window above its owner
// only with it, and takes it up while the window is mapped.
void markOwner(QWidget* window, QWidget* owner) {
#ifdef KLANGVIK_HAVE_XCB
    xcb_connection_t* connection = x11Connection();
    if (!connection || !owner)
        return;
    const xcb_window_t ownerId = xcb_window_t(owner->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(connection);
#else
    Q_UNUSED(window);
    Q_UNUSED(owner);
#endif
}

// Qt closes every open pop-up menu when it shows a top-level window of an
// ordinary kind, and stops at the first that refuses. A window the program
// opens by itself leaves the user's menu open: while it is shown, the
// innermost open menu refuses to close.
class PopupsStayOpen : public QObject {
public:
    PopupsStayOpen() : m_popup(QApplication::activePopupWidget()) {
        if (m_popup)
            m_popup->installEventFilter(this);
    }
    ~PopupsStayOpen() override {
        if (m_popup)
            m_popup->removeEventFilter(this);
    }
    PopupsStayOpen(const PopupsStayOpen&) = delete;
    PopupsStayOpen& operator=(const PopupsStayOpen&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close)
            return QObject::eventFilter(watched, event);
        event->ignore();
        return true;
    }

private:
    QPointer<QWidget> m_popup;
};

// A tiling window manager (i3, sway) floats a window of fixed size, one whose
// minimum and maximum sizes are equal when it is mapped, and tiles any other.
// The program's windows keep their own sizes, so they say so until mapped;
// on Wayland always, as a compositor may resize a window whenever it likes.
bool holdsSize() {
    return onX11() || onWayland();
}

void holdSize(QWindow* window, QSize size) {
    window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    window->setMinimumSize(size);
    window->setMaximumSize(size);
}

void releaseSize(QWindow* window) {
    window->setMinimumSize(QSize(0, 0));
    window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

int toPixels(double twips) {
    return qRound(twips / TwipsPerPixel);
}

QPointF twipsAt(QPointF pixels) {
    return pixels * TwipsPerPixel;
}

}  // namespace

KWindow::KWindow(const QSize& designedClientSize, const QColor& background)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_client(new QWidget(this)) {
    // A window to a screen reader, named by what it is, not an anonymous filler.
    setAccessibleRole(this, QAccessible::Window);
    // Its controls take the designed font, not the system's; the pop-up
    // menus and message boxes, windows of their own, keep the system's.
    setFont(designedFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    setAutoFillBackground(true);
    m_client->setAutoFillBackground(true);
    m_client->setGeometry(QRect(QPoint(0, 0), designedClientSize));
    resize(designedClientSize);
    m_logical = {0, 0, double(width()) * TwipsPerPixel, double(height()) * TwipsPerPixel};
}

KWindow::TwipsRect KWindow::logical() const {
    // Qt's geometry also echoes older configures late, and the window manager
    // reports places of its own while it takes a window over: only a drag by
    // the window manager is taken over, and only its position, with the part
    // cut off beyond the left edge of the screen still in front.
    if (!m_movedBySystem || geometry().topLeft() == m_presented.topLeft())
        return m_logical;
    const QRect g = geometry();
    const int cut = -m_client->x();
    return {double(g.x() - cut) * TwipsPerPixel, double(g.y()) * TwipsPerPixel, m_logical.width,
            m_logical.height};
}

void KWindow::setLeftAndWidth(double left, double width) {
    TwipsRect r = logical();
    r.left = left;
    r.width = width;
    present(r);
}

void KWindow::setTopAndHeight(double top, double height) {
    TwipsRect r = logical();
    r.top = top;
    r.height = height;
    present(r);
}

void KWindow::present(const TwipsRect& rect) {
    const int x = toPixels(rect.left), y = toPixels(rect.top);
    const int w = std::max(0, toPixels(rect.width)), h = std::max(0, toPixels(rect.height));
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const int screenLeft =
        m_leftEdge ? toPixels(*m_leftEdge) : (s ? s->virtualGeometry().left() : 0);
    const int cut = std::clamp(screenLeft - x, 0, w);
    // A zero size unmaps the native window while the widget stays "visible".
    QRect shown(x + cut, y, w - cut, h);
    // Qt creates a window that has no size without its place, and passes only
    // the size on when it grows: one that opens from nothing starts as a line.
    if (!testAttribute(Qt::WA_WState_Created))
        shown.setSize(shown.size().expandedTo(QSize(1, 1)));
    // Mapped again after a zero size: the window manager forgot its marks on unmap.
    const bool remap = isVisible() && m_presented.isEmpty() && !shown.isEmpty();
    if (remap) {
        markSkipTaskbar(this);
        m_sizeHeld = holdsSize();
    }
    m_client->move(-cut, 0);
    m_movedBySystem = false;
    m_presented = shown;
    m_logical = rect;
    if (m_sizeHeld && !shown.isEmpty())
        holdSize(windowHandle(), shown.size());
    setGeometry(shown);
    m_presented = geometry();
    if (remap)
        markOwner(this, m_owner);
}

int KWindow::deviceLeft() {
#ifdef KLANGVIK_HAVE_XCB
    if (xcb_connection_t* connection = x11Connection()) {
        const xcb_window_t id = xcb_window_t(winId());
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr);
        if (place) {
            const int x = place->dst_x;
            free(place);
            return x;
        }
    }
#endif
    return qRound(geometry().x() * devicePixelRatioF());
}

void KWindow::setDeviceLeft(int x) {
#ifdef KLANGVIK_HAVE_XCB
    if (xcb_connection_t* connection = x11Connection()) {
        const uint32_t value = uint32_t(x);
        xcb_configure_window(connection, xcb_window_t(winId()), XCB_CONFIG_WINDOW_X, &value);
        xcb_flush(connection);
    }
#else
    Q_UNUSED(x);
#endif
}

QTimer* KWindow::newTimer(int milliseconds) {
    auto* timer = new QTimer(this);
    timer->setInterval(milliseconds);
    return timer;
}

void KWindow::showOwnedBy(QWidget* owner) {
    m_owner = owner;
    {
        const PopupsStayOpen popups;
        show();
    }
    markOwner(this, m_owner);
}

void KWindow::dragBy(QWidget* surface) {
    m_dragSurfaces.append(surface);
    surface->installEventFilter(this);
}

void KWindow::showEvent(QShowEvent* event) {
    QWindow* handle = windowHandle();
    if (onX11()) {
        // Scaled, Qt gives the size increments a base size of its own, which
        // is negative unless one is set; fluxbox then takes the window for
        // 65534 pixels square.
        handle->setBaseSize(QSize(0, 0));
        // The size is released once the window is on screen.
        handle->installEventFilter(this);
    }
    if (holdsSize()) {
        m_sizeHeld = true;
        holdSize(handle, size());
    }
    markSkipTaskbar(this);
    if (m_owner && m_owner->windowHandle() && windowHandle())
        windowHandle()->setTransientParent(m_owner->windowHandle());
    QWidget::showEvent(event);
}

void KWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Dragged while it stood partly beyond the left edge: show what is on screen now.
    if (m_client->x() != 0 && geometry() != m_presented)
        present(logical());
}

bool KWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == windowHandle()) {
        // On screen: the window manager has taken the window as it is.
        if (type == QEvent::Expose && m_sizeHeld && windowHandle()->isExposed()) {
            m_sizeHeld = false;
            releaseSize(windowHandle());
        }
        return QWidget::eventFilter(watched, event);
    }
    if (!m_dragSurfaces.contains(watched) ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
         type != QEvent::MouseButtonRelease))
        return QWidget::eventFilter(watched, event);
    auto* e = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress) {
        // Another button while one is held: the first one's drag goes on.
        if (m_dragButton == Qt::NoButton) {
            m_dragButton = e->button();
            m_draggingByHand = false;
            m_pressPoint = e->globalPosition();
            m_pressOffset = twipsAt(e->globalPosition()) - QPointF(Left(), Top());
        }
        return true;
    }
    if (m_dragButton == Qt::NoButton)
        return QWidget::eventFilter(watched, event);
    if (type == QEvent::MouseButtonRelease) {
        if (e->button() == m_dragButton)
            m_dragButton = Qt::NoButton;
        return true;
    }
    if (!(e->buttons() & m_dragButton)) {
        m_dragButton = Qt::NoButton;  // released where the surface did not hear it
        return true;
    }
    // A tap (a press and release together) must not start a move: the window
    // manager would get it after the release and keep the window on the pointer.
    if (!m_draggingByHand &&
        (e->globalPosition() - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
        return true;
    // The window manager's move always follows button 1 (openbox would keep
    // moving after another button's release): other buttons move by hand, as
    // does every button where the window manager cannot move the window.
    if (!m_draggingByHand && m_dragButton == Qt::LeftButton &&
        startSystemMoveFromPress(this, e->globalPosition() - m_pressPoint)) {
        m_movedBySystem = true;
        m_dragButton = Qt::NoButton;
        return true;
    }
    m_draggingByHand = true;
    followPointer(e->globalPosition());
    return true;
}

// Moves the window so that the point the press grabbed lies under the pointer.
void KWindow::followPointer(QPointF global) {
    TwipsRect r = logical();
    const QPointF topLeft = twipsAt(global) - m_pressOffset;
    r.left = topLeft.x();
    r.top = topLeft.y();
    present(r);
}

QRect pixelsOf(const QRectF& twips) {
    return {toPixels(twips.left()), toPixels(twips.top()), toPixels(twips.width()),
            toPixels(twips.height())};
}

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QRect workAreaOf(const QScreen& screen) {
    const QRect available = screen.availableGeometry();
#ifdef KLANGVIK_HAVE_XCB
    xcb_connection_t* connection = x11Connection();
    if (!connection || QGuiApplication::screens().size() < 2)
        return available;
    // One area for the whole desktop, of which each monitor has its part. Qt
    // keeps a monitor's top left in device pixels and scales only its size.
    const QRect area = desktopWorkArea(connection);
    const qreal ratio = screen.devicePixelRatio();
    const QPoint origin = screen.geometry().topLeft();
    const QRect part =
        available & QRect(origin + (area.topLeft() - origin) / ratio, area.size() / ratio);
    // A window manager that leaves a monitor out of the area (a panel on the
    // edge between two monitors) tells nothing about it.
    return part.isEmpty() ? available : part;
#else
    return available;
#endif
}

QRectF availableTwips(const QWidget& window) {
    const QScreen* s = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect area = workAreaOf(*s);
    return {QPointF(area.topLeft()) * TwipsPerPixel, QSizeF(area.size()) * TwipsPerPixel};
}

void KWindow::showKeysFrame(bool shown) {
    if (!m_keysFrame) {
        if (!shown)
            return;
        m_keysFrame = new RectShape(this, palette().color(QPalette::Highlight), false);
    }
    // Over the client, round the window as it stands now.
    m_keysFrame->setGeometry(rect());
    m_keysFrame->raise();
    m_keysFrame->setVisible(shown);
}
