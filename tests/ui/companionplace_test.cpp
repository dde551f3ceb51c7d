// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "companionplace.h"

#include <gtest/gtest.h>

#include "placement.h"

namespace {

// Window sizes in pixels; the statistics window may shrink to StatisticsMinimum, while the viewer
// is given its own size as its minimum below.
constexpr QSize MainSize{440, 256};
constexpr QSize KeyboardSize{720, 144};
constexpr QSize StatisticsSize{676, 384};
constexpr QSize StatisticsMinimum{320, 200};
constexpr QSize ViewerSize{180, 221};

// Rectangles are compared as text so that a failure prints them readably.
std::string text(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

// The main window as it opens, centred on the screen.
QRect centred(const QRect& screen) {
    // QRect's centre rounds down, hence the + 1: on 1920 x 1080 the centre is (959, 539), giving x
    // = 959 + 1 - 220 = 740 and y = 539 + 1 - 128 = 412, the main window of the first test.
    return {screen.center().x() + 1 - MainSize.width() / 2,
            screen.center().y() + 1 - MainSize.height() / 2, MainSize.width(), MainSize.height()};
}

// The keyboard window below the main window, which may go up for it.
QRect keyboardBelow(QRect& main, const QRect& area) {
    // placeBelow works in twips, 15 to the pixel, so rectangles go in multiplied by 15 and come
    // out divided by 15 and truncated.
    const auto twips = [](const QRect& r) {
        return QRectF(r.x() * 15.0, r.y() * 15.0, r.width() * 15.0, r.height() * 15.0);
    };
    const BelowPlace place = placeBelow(twips(main), QSizeF(KeyboardSize) * 15, twips(area));
    // placeBelow may raise the main window to make room for the keyboard; its new top is written
    // back into main, which is why main is taken by reference.
    main.moveTop(int(place.mainTop / 15));
    return {int(place.left / 15), int(place.top / 15), KeyboardSize.width(), KeyboardSize.height()};
}

// With nothing else on the screen: statistics left of a main window at x 740 starts at 740 - 676 =
// 64, while a main window at x 40 leaves no room, so statistics goes right of it at 40 + 440 =
// 480.
TEST(CompanionPlace, TheDesignedSideWhereItIsFree) {
    const QRect screen(0, 0, 1920, 1080);
    const QRect main(740, 412, 440, 256);
    const struct {
        const char* what;
        QSize size;
        Side side;
        QRect mainAt;
        QRect expected;
        bool growsLeft;
    } cases[] = {
        {"statistics left", StatisticsSize, Side::Left, main, {64, 412, 676, 384}, true},
        {"viewer right", ViewerSize, Side::Right, main, {1180, 412, 180, 221}, false},
        {"statistics right where the left has no room",
         StatisticsSize,
         Side::Left,
         main.translated(-700, 0),
         {480, 412, 676, 384},
         false},
        {"viewer flush left where the right has no room",
         ViewerSize,
         Side::Right,
         main.translated(700, 0),
         {1260, 412, 180, 221},
         true},
        {"statistics kept on the screen below it",
         StatisticsSize,
         Side::Left,
         main.translated(0, 600),
         {64, 696, 676, 384},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fields run: main window, rectangles already taken, work area, wanted size, smallest
        // size, designed side.
        const CompanionPlace place = placeCompanion({c.mainAt, {}, screen, c.size, c.size, c.side});
        EXPECT_EQ(text(place.rect), text(c.expected));
        EXPECT_EQ(place.growsLeft, c.growsLeft);
        // A companion that grows left is anchored at its right edge: for statistics at 64 that is
        // (739 + 1) * 15 = 11100 twips, the main window's left.
        EXPECT_EQ(sidePlaceOf(place).left,
                  (c.growsLeft ? c.expected.right() + 1 : c.expected.left()) * 15.0);
    }
}

TEST(CompanionPlace, ClearOfTheKeyboardAndOfEachOther) {
    // The main window dragged to x = 440 on 1920 x 1080 with the keyboard
    // below it: the statistics window right of it above the keyboard, the
    // viewer right of it beside the keyboard.
    const QRect screen(0, 0, 1920, 1080);
    // The main window covers x 440 to 879, and the keyboard starts at y 518, right under it.
    const QRect main(440, 262, 440, 256);
    const QRect keyboard(300, 518, 720, 144);
    const CompanionPlace statistics =
        placeCompanion({main, {keyboard}, screen, StatisticsSize, StatisticsMinimum, Side::Left});
    // Left of x 440 there is no room for 676, so statistics goes right at 880; level with the main
    // window's top it would reach 646 and overlap the keyboard, so it rises to 518 - 384 = 134.
    EXPECT_EQ(text(statistics.rect), text({880, 134, 676, 384}));
    const CompanionPlace viewer = placeCompanion(
        {main, {keyboard, statistics.rect}, screen, ViewerSize, ViewerSize, Side::Right});
    // Right of the main window the statistics window is in the way, so the viewer stands just past
    // the keyboard's right edge 1019, at the keyboard's top 518.
    EXPECT_EQ(text(viewer.rect), text({1020, 518, 180, 221}));
    EXPECT_FALSE(viewer.growsLeft);
}

// On 1024 x 768 the centred main window stands at y 256: the full 676 width fits above it, with
// the height cut to those 256 rows, still above the minimum of 200.
TEST(CompanionPlace, TheStatisticsWindowTakesTheLargestFreePlaceWhereItsSizeIsNot) {
    const struct {
        QRect screen;
        QRect expected;
    } cases[] = {
        {{0, 0, 1024, 768}, {292, 0, 676, 256}},  // above the main window
        {{0, 0, 1280, 720}, {0, 104, 420, 384}},  // left of it, above the keyboard
        {{0, 0, 1366, 768}, {0, 128, 463, 384}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.screen));
        // The keyboard is placed first because that may move the main window up, and the companion
        // is placed around the moved window.
        QRect main = centred(c.screen);
        const QRect keyboard = keyboardBelow(main, c.screen);
        const CompanionPlace place = placeCompanion(
            {main, {keyboard}, c.screen, StatisticsSize, StatisticsMinimum, Side::Left});
        EXPECT_EQ(text(place.rect), text(c.expected));
    }
}

// Every screen the program is tried on, with its work area, the main window
// centred or moved near an edge, and both companions opened in either
// order: neither covers the main window, the keyboard or the other, and
// both lie wholly in the work area.
TEST(CompanionPlace, NothingCoveredOnAnyScreen) {
    // Work areas that do not start at the origin, a monitor to the right or below, check that
    // placement keeps to the area's own edges.
    const QRect screens[] = {
        {0, 0, 1024, 768},     {0, 0, 1280, 720},  {0, 0, 1366, 768}, {0, 0, 1600, 900},
        {0, 0, 1680, 1050},    {0, 0, 1920, 1080}, {0, 0, 1536, 864},  // 1920 x 1080 at 125 %
        {0, 0, 1707, 960},                                             // 2560 x 1440 at 150 %
        {0, 0, 1024, 744},                                             // 1024 x 768 with a panel
        {1920, 0, 1280, 1024},  // right of a 1920 x 1080 monitor
        {0, 1080, 1920, 1080},  // below another one
    };
    for (const QRect& area : screens) {
        const QRect centre = centred(area);
        // No move, then flush against each edge in turn; on 1920 x 1080 the centred window spans x
        // 740 to 1179, so the move to the right edge is 1919 - 1179 = 740.
        const QPoint moves[] = {{0, 0},
                                {area.left() - centre.left(), 0},
                                {area.right() + 1 - centre.right() - 1, 0},
                                {0, area.top() - centre.top()},
                                {0, area.bottom() + 1 - centre.bottom() - 1}};
        for (const QPoint move : moves) {
            for (const bool statisticsFirst : {true, false}) {
                SCOPED_TRACE(text(area) + " moved " + std::to_string(move.x()) + "," +
                             std::to_string(move.y()) +
                             (statisticsFirst ? " statistics first" : ""));
                QRect main = centre.translated(move);
                const QRect keyboard = keyboardBelow(main, area);
                ASSERT_FALSE(keyboard.intersects(main));
                // Each companion placed is added to taken, so the second one must also stay clear
                // of the first.
                std::vector<QRect> taken{keyboard};
                QRect statistics, viewer;
                for (int i = 0; i < 2; ++i) {
                    // The statistics window is placed at i = 0 when statisticsFirst holds, else at
                    // i = 1, and the viewer takes the other turn.
                    if ((i == 0) == statisticsFirst) {
                        statistics = placeCompanion({main, taken, area, StatisticsSize,
                                                     StatisticsMinimum, Side::Left})
                                         .rect;
                        taken.push_back(statistics);
                    } else {
                        viewer =
                            placeCompanion({main, taken, area, ViewerSize, ViewerSize, Side::Right})
                                .rect;
                        taken.push_back(viewer);
                    }
                }
                for (const QRect& companion : {statistics, viewer}) {
                    EXPECT_TRUE(area.contains(companion)) << text(companion);
                    EXPECT_FALSE(companion.intersects(main)) << text(companion);
                    EXPECT_FALSE(companion.intersects(keyboard)) << text(companion);
                }
                EXPECT_FALSE(statistics.intersects(viewer)) << text(statistics) << text(viewer);
                // The statistics window may shrink, but never below its minimum; the viewer's
                // minimum is its size, so it must keep that size exactly.
                EXPECT_GE(statistics.width(), StatisticsMinimum.width());
                EXPECT_GE(statistics.height(), StatisticsMinimum.height());
                EXPECT_EQ(viewer.size(), ViewerSize);
            }
        }
    }
}

// Below the shorter monitor, area decides: a window at x 1100 to 1539 and y 700 to 955 has 180 x
// 256 = 46080 pixels on the first and 260 x 68 = 17680 on the second, so 0; a window on no monitor
// gives -1.
TEST(CompanionPlace, TheMonitorAWindowStandsOn) {
    const std::vector<QRect> sideBySide{{0, 0, 1280, 1024}, {1280, 0, 1024, 768}};
    const struct {
        const char* what;
        QRect window;
        int expected;
    } cases[] = {
        {"wholly on the first", {420, 384, 440, 256}, 0},
        {"wholly on the second", {1600, 200, 440, 256}, 1},
        {"its centre on the second", {1150, 200, 440, 256}, 1},
        {"its centre below the shorter one, most on it", {1600, 700, 440, 256}, 1},
        {"its centre below the shorter one, most on the taller", {1100, 700, 440, 256}, 0},
        {"beyond every edge", {-500, 0, 440, 256}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(monitorOf(c.window, sideBySide), c.expected);
    }
}

// Which companion goes to a new place as the main window moves, on two
// monitors side by side and on two stacked.
TEST(CompanionPlace, ACompanionIsPlacedAgainWhenTheMainWindowChangesMonitorOrCoversIt) {
    const std::vector<QRect> sideBySide{{0, 0, 1280, 1024}, {1280, 0, 1024, 768}};
    const std::vector<QRect> stacked{{0, 0, 1280, 1024}, {0, 1024, 1024, 768}};
    const QRect main(420, 384, 440, 256);
    const QRect left(0, 384, 420, 384);     // the statistics window left of it
    // The viewer's left edge 860 is one past the main window's right edge 859, so the two touch
    // without overlapping.
    const QRect right(860, 384, 180, 221);  // the chord viewer right of it
    const struct {
        const char* what;
        const std::vector<QRect>& monitors;
        QRect after;
        QRect companion;
        bool expected;
    } cases[] = {
        {"moved a little on its monitor", sideBySide, main.translated(0, -100), left, false},
        {"moved far from it on its monitor", sideBySide, main.translated(0, -380), right, false},
        {"coming to cover it", sideBySide, main.translated(-100, 0), left, true},
        {"covering only the other", sideBySide, main.translated(-100, 0), right, false},
        {"touching it without covering", sideBySide, main.translated(0, 0), right, false},
        {"to the monitor beside", sideBySide, main.translated(1000, 0), left, true},
        {"halfway, its centre still on its monitor", sideBySide, main.translated(400, 0), left,
         false},
        {"to the monitor below", stacked, main.translated(0, 700), right, true},
        {"beyond the left edge, hidden", sideBySide, main.translated(-1000, 0), right, false},
    };
    // Moved 1000 right, the main window's centre x is 1639, on the second monitor, so the left
    // companion is placed again; moved 400 right it is 1039, still on the first; moved 1000 left
    // it lies on no monitor and covers nothing, so the companion stays.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(placedAgain(main, c.after, c.monitors, c.companion), c.expected);
    }
}

}  // namespace
