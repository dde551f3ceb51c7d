// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <vector>

#include "fonts.h"
#include "kwindow.h"

namespace {

// A 440 x 256 px window with a grab surface at the client's top left.
class EdgeWindow : public ::testing::Test {
protected:
    KWindow window{QSize(440, 256)};
    QWidget* grip = new QWidget(window.client());

    EdgeWindow() {
        grip->setGeometry(0, 0, 40, 20);
        window.dragBy(grip);
        window.setTop(3000);
        window.setHeight(3840);
        window.show();
    }

    void send(QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        const QPointF local = grip->mapFromGlobal(QPointF(global));
        QMouseEvent e(type, local, QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(grip, &e);
    }
};

}  // namespace

TEST_F(EdgeWindow, ShowsOnlyThePartOnScreen) {
    const struct {
        double left;
        QRect shown;
        int clientX;
    } cases[] = {
        {4380, {292, 200, 440, 256}, 0},    {0, {0, 200, 440, 256}, 0},
        {-3000, {0, 200, 240, 256}, -200},  {-2999.7, {0, 200, 240, 256}, -200},
        {-6585, {0, 200, 1, 256}, -439},    {-6600, {0, 200, 0, 256}, -440},
        {-9000, {-160, 200, 0, 256}, -440},
    };
    for (const auto& c : cases) {
        window.setLeft(c.left);
        EXPECT_EQ(window.Left(), c.left) << c.left;  // the logical position stays exact
        EXPECT_EQ(window.Width(), 6600) << c.left;
        EXPECT_EQ(window.geometry().size(), c.shown.size()) << c.left;
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(window.geometry(), c.shown) << c.left;
        }
        EXPECT_EQ(window.client()->x(), c.clientX) << c.left;
    }
}

// Qt echoes older positions late (and the window manager reports a place of
// its own while it takes a window over): only a drag moves the window.
TEST_F(EdgeWindow, GeometryEchoesOutsideADragDoNotMoveTheWindow) {
    window.setLeft(-3000);
    window.move(300, 210);
    EXPECT_EQ(window.Left(), -3000);
    EXPECT_EQ(window.Top(), 3000);
    EXPECT_EQ(window.Width(), 6600);
    EXPECT_EQ(window.geometry(), QRect(0, 200, 240, 256));
    EXPECT_EQ(window.client()->x(), -200);
}

TEST_F(EdgeWindow, DraggedByHandWhileCutFollowsThePointer) {
    window.setLeft(-3000);
    const QPoint grab = grip->mapToGlobal(QPoint(230, 10));
    send(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        send(QEvent::MouseMove, grab + QPoint(10 * step, 5 * step), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, grab + QPoint(40, 20), Qt::NoButton);
    EXPECT_EQ(window.Left(), -3000 + 40 * 15);
    EXPECT_EQ(window.Top(), 3000 + 20 * 15);
    EXPECT_EQ(window.geometry(), QRect(0, 220, 280, 256));
    EXPECT_EQ(window.client()->x(), -160);
}

// A tap (a press and release together, as from a touchpad) moves nothing;
// the window follows once the pointer has gone the drag distance with the
// button held, and then exactly as from the press.
TEST_F(EdgeWindow, MovesOnlyOnceThePointerHasGoneTheDragDistance) {
    const int d = QApplication::startDragDistance();
    const struct {
        const char* what;
        std::vector<QPoint> moves;  // from the press, with the button held
        QPoint moved;               // the window's move in pixels after the release
    } cases[] = {
        {"a tap", {}, {0, 0}},
        {"a shaky click", {{1, 1}, {d - 2, 1}, {0, -1}}, {0, 0}},
        {"past the distance", {{d - 1, 0}, {d, 0}}, {d, 0}},
        {"past it and back", {{d, d}, {2, 1}}, {2, 1}},
    };
    for (const auto& c : cases) {
        window.setLeft(3000);
        window.setTop(3000);
        const QPoint grab = grip->mapToGlobal(QPoint(20, 10));
        send(QEvent::MouseButtonPress, grab, Qt::LeftButton);
        for (const QPoint& m : c.moves)
            send(QEvent::MouseMove, grab + m, Qt::LeftButton);
        const QPoint last = c.moves.empty() ? grab : grab + c.moves.back();
        send(QEvent::MouseButtonRelease, last, Qt::NoButton);
        // after the release the pointer moves freely
        send(QEvent::MouseMove, last + QPoint(30, 30), Qt::NoButton);
        EXPECT_EQ(window.Left(), 3000 + c.moved.x() * 15) << c.what;
        EXPECT_EQ(window.Top(), 3000 + c.moved.y() * 15) << c.what;
    }
}

// A release the surface never heard (the pointer let go over another
// window) ends the press all the same: the next press drags anew.
TEST_F(EdgeWindow, AReleaseNotHeardEndsThePress) {
    window.setLeft(3000);
    const QPoint grab = grip->mapToGlobal(QPoint(20, 10));
    send(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    send(QEvent::MouseMove, grab + QPoint(40, 0), Qt::NoButton);
    EXPECT_EQ(window.Left(), 3000);

    send(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    send(QEvent::MouseMove, grab + QPoint(0, 40), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, grab + QPoint(0, 40), Qt::NoButton);
    EXPECT_EQ(window.Left(), 3000);
    EXPECT_EQ(window.Top(), 3000 + 40 * 15);
}

// The controls of a window show in the font it was designed in, whatever font
// the system prefers; its pop-up menus are the system's and keep its font.
TEST(KWindowFont, ControlsTakeTheDesignedFontAndMenusTheSystems) {
    const QFont systemFont = QApplication::font();
    QFont preferred(QStringLiteral("Serif"));
    preferred.setPixelSize(20);
    QApplication::setFont(preferred);
    KWindow window(QSize(100, 100));
    QLabel label(QStringLiteral("Am"), window.client());
    QMenu menu(&window);
    const QFontInfo designed(designedFont()), shown(label.font()), inMenu(menu.font());
    EXPECT_EQ(shown.family(), designed.family());
    EXPECT_EQ(shown.pixelSize(), designed.pixelSize());
    EXPECT_EQ(inMenu.pixelSize(), 20);
    QApplication::setFont(systemFont);
}
