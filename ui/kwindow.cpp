// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kwindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include "accessiblerole.h"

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
#endif

// Qt has no flag for "no taskbar button" on X11: the window manager reads it
// from _NET_WM_STATE when the window is mapped, and forgets it on unmap.
void markSkipTaskbar(QWidget* window) {
#ifdef KLANGVIK_HAVE_XCB
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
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
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !owner)
        return;
    const xcb_window_t ownerId = xcb_window_t(owner->winId());
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(x11->connection());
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
    const int screenLeft = s ? s->virtualGeometry().left() : 0;
    const int cut = std::clamp(screenLeft - x, 0, w);
    // A zero size unmaps the native window while the widget stays "visible".
    QRect shown(x + cut, y, w - cut, h);
    // Qt creates a window that has no size without its place, and passes only
    // the size on when it grows: one that opens from nothing starts as a line.
    if (!testAttribute(Qt::WA_WState_Created))
        shown.setSize(shown.size().expandedTo(QSize(1, 1)));
    // Mapped again after a zero size: the window manager forgot its marks on unmap.
    const bool remap = isVisible() && m_presented.isEmpty() && !shown.isEmpty();
    if (remap)
        markSkipTaskbar(this);
    m_client->move(-cut, 0);
    m_movedBySystem = false;
    m_presented = shown;
    m_logical = rect;
    setGeometry(shown);
    m_presented = geometry();
    if (remap)
        markOwner(this, m_owner);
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
    if (!m_dragSurfaces.contains(watched) ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
         type != QEvent::MouseButtonRelease))
        return QWidget::eventFilter(watched, event);
    auto* e = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress) {
        if (m_handDragButton != Qt::NoButton)
            return true;  // another button while dragging by hand: the drag goes on
        m_pressOffset = twipsAt(e->globalPosition()) - QPointF(Left(), Top());
        // The window manager's move always follows button 1 (openbox would keep
        // moving after another button's release): other buttons move by hand,
        // as does every button where the window manager cannot move the window.
        m_movedBySystem =
            e->button() == Qt::LeftButton && windowHandle() && windowHandle()->startSystemMove();
        m_handDragButton = m_movedBySystem ? Qt::NoButton : e->button();
        return true;
    }
    if (m_handDragButton == Qt::NoButton)
        return QWidget::eventFilter(watched, event);
    if (type == QEvent::MouseMove && (e->buttons() & m_handDragButton)) {
        TwipsRect r = logical();
        const QPointF topLeft = twipsAt(e->globalPosition()) - m_pressOffset;
        r.left = topLeft.x();
        r.top = topLeft.y();
        present(r);
    } else if (type == QEvent::MouseButtonRelease && e->button() == m_handDragButton) {
        m_handDragButton = Qt::NoButton;
    }
    return true;
}
