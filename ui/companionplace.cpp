// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "companionplace.h"

#include <QPoint>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "kwindow.h"
#include "placement.h"

namespace {

// The four sides a companion can stand against: order() ranks them, lies() tests a place against
// one, and against() gives the flush spot on it.
enum class Where { Left, Right, Below, Above };

// The order the places are tried in: the designed side first.
std::array<Where, 4> order(Side side) {
    // Side::Left tries the left side first and any other side tries the right first; below and
    // above always come after both sides, so a free place beside the main window beats one under
    // it.
    if (side == Side::Left)
        return {Where::Left, Where::Right, Where::Below, Where::Above};
    return {Where::Right, Where::Left, Where::Below, Where::Above};
}

// True only when r lies wholly beyond that edge, with no column (or row) in common: QRect::right()
// is left + width - 1, so r.right() < main.left() means r ends before main begins. A place off a
// corner passes for two sides, and freePlace takes the first in the tried order.
bool lies(const QRect& r, const QRect& main, Where where) {
    switch (where) {
        case Where::Left:
            return r.right() < main.left();
        case Where::Right:
            return r.left() > main.right();
        case Where::Below:
            return r.top() > main.bottom();
        case Where::Above:
            return r.bottom() < main.top();
    }
    return false;
}

// Where a window of the size would stand against that side of the main window.
QPoint against(const QRect& main, QSize size, Where where) {
    // The flush spot touches the main window without overlapping it: with main at x 100 and width
    // 300, right() is 399 and Right gives x 400, while Left gives 100 - width, so the companion's
    // right() is 99. The sides align with main's top, and below and above align with its left.
    switch (where) {
        case Where::Left:
            return {main.left() - size.width(), main.top()};
        case Where::Right:
            return {main.right() + 1, main.top()};
        case Where::Below:
            return {main.left(), main.bottom() + 1};
        case Where::Above:
            return {main.left(), main.top() - size.height()};
    }
    return main.topLeft();
}

// The rectangles whose edges give the candidate places and bound the free ones: the taken windows
// plus the main window.
std::vector<QRect> obstacles(const CompanionRequest& request) {
    std::vector<QRect> all = request.taken;
    all.push_back(request.main);
    return all;
}

// QRect::contains needs r wholly inside the work area, while intersects is false for rectangles
// that only touch, so a place flush against a window is free.
bool isFree(const QRect& r, const CompanionRequest& request) {
    if (!request.workArea.contains(r))
        return false;
    return std::none_of(request.taken.begin(), request.taken.end(),
                        [&r](const QRect& t) { return t.intersects(r); }) &&
           !request.main.intersects(r);
}

// The free place of the size nearest the side tried first. Every free place
// can be pushed up and left until it meets an edge of the area or of a
// window, so those edges are the places to try, with the ones against the
// main window's sides.
std::optional<QRect> freePlace(const CompanionRequest& request, QSize size) {
    const QRect& main = request.main;
    const QRect& area = request.workArea;
    const int w = size.width(), h = size.height();
    // Candidate x values lie flush with the area's edges and with the main window's left; the y
    // values add the main window's top and bottom.
    std::vector<int> xs{area.left(), area.right() + 1 - w, main.left()};
    std::vector<int> ys{area.top(), area.bottom() + 1 - h, main.top(), main.bottom() + 1 - h};
    for (const QRect& o : obstacles(request)) {
        // Each obstacle adds the spots just before it (its left minus the width, so the right edge
        // ends one pixel short) and just after it.
        xs.insert(xs.end(), {o.left() - w, o.right() + 1});
        ys.insert(ys.end(), {o.top() - h, o.bottom() + 1});
    }
    const std::array<Where, 4> sides = order(request.side);
    std::optional<QRect> best;
    std::pair<int, int> bestRank;
    for (const int x : xs) {
        for (const int y : ys) {
            const QRect r(QPoint(x, y), size);
            if (!isFree(r, request))
                continue;
            const auto side = std::find_if(sides.begin(), sides.end(),
                                           [&](Where where) { return lies(r, main, where); });
            if (side == sides.end())
                continue;
            // Pairs compare side first, then distance: on the right of main at (100, 50) with
            // width 300, a place at (400, 80) is 30 from the flush spot (400, 50) and ranks {0,
            // 30}, ahead of any place on a later side.
            const std::pair<int, int> rank{
                int(side - sides.begin()),
                (r.topLeft() - against(main, size, *side)).manhattanLength()};
            // The strict comparison keeps the first of equal ranks, in the order the x and y
            // candidates were listed.
            if (!best || rank < bestRank) {
                best = r;
                bestRank = rank;
            }
        }
    }
    return best;
}

// The size of the largest free place, no larger than the request's size.
QSize largestFreeSize(const CompanionRequest& request) {
    const QRect& area = request.workArea;
    // The edges a largest place can have: the area's own, and the pixels just clear of each
    // obstacle, which are one short of its edges because a QRect built from two points includes
    // both.
    std::vector<int> lefts{area.left()}, rights{area.right()}, tops{area.top()},
        bottoms{area.bottom()};
    for (const QRect& o : obstacles(request)) {
        lefts.push_back(o.right() + 1);
        rights.push_back(o.left() - 1);
        tops.push_back(o.bottom() + 1);
        bottoms.push_back(o.top() - 1);
    }
    QSize best(0, 0);
    for (const int l : lefts)
        for (const int r : rights)
            for (const int t : tops)
                for (const int b : bottoms) {
                    const QRect place(QPoint(l, t), QPoint(r, b));
                    // A QRect built from two points is empty when its right lies left of its left
                    // or its bottom above its top, which happens when the edges chosen cross.
                    if (place.isEmpty() || !isFree(place, request))
                        continue;
                    // Capped to the request before the areas are compared: a free 800 by 200 place
                    // with a 400 by 300 request counts as 400 by 200, so a bigger place wins
                    // nothing beyond the size asked.
                    const QSize fits = place.size().boundedTo(request.size);
                    if (fits.width() * fits.height() > best.width() * best.height())
                        best = fits;
                }
    return best;
}

}  // namespace

CompanionPlace placeCompanion(const CompanionRequest& request) {
    const QRect& main = request.main;
    std::optional<QRect> place = freePlace(request, request.size);
    if (!place) {
        // The fallback size counts only when it reaches the minimum in both directions; a place
        // wide enough but too low is passed over.
        const QSize largest = largestFreeSize(request);
        if (largest.width() >= request.minimum.width() &&
            largest.height() >= request.minimum.height())
            place = freePlace(request, largest);
    }
    if (!place) {
        // Nothing free: against its side, within the area.
        const Where side = request.side == Side::Left ? Where::Left : Where::Right;
        const QSize size = request.minimum;
        const QPoint at = against(main, size, side);
        const QRect& area = request.workArea;
        // The fallback place may cover the main window or a taken one: only the work area bounds
        // it, with keptWithin given each axis's ends as one past the last pixel.
        place = QRect(QPoint(int(keptWithin(at.x(), size.width(), area.left(), area.right() + 1)),
                             int(keptWithin(at.y(), size.height(), area.top(), area.bottom() + 1))),
                      size);
    }
    // A place ending before the main window's left column grows left, from its right edge.
    return {*place, place->right() < main.left()};
}

SidePlace sidePlaceOf(const CompanionPlace& place) {
    // The edge that stays put: growing left, one past the last pixel (x + width), else the left
    // column, then converted to twips.
    const int edge = place.growsLeft ? place.rect.right() + 1 : place.rect.left();
    return {place.growsLeft, double(edge) * TwipsPerPixel};
}

int monitorOf(const QRect& window, const std::vector<QRect>& monitors) {
    const QPoint centre = window.center();
    const auto holding = std::find_if(monitors.begin(), monitors.end(),
                                      [&centre](const QRect& m) { return m.contains(centre); });
    if (holding != monitors.end())
        return int(holding - monitors.begin());
    // Starting at zero, a monitor wins only with an overlap of at least one pixel; a tie keeps the
    // lower index, and the product is taken in 64 bits so large rectangles cannot overflow.
    int best = -1;
    qint64 bestArea = 0;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const QRect common = monitors[i] & window;
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) {
            best = int(i);
            bestArea = area;
        }
    }
    return best;
}

bool placedAgain(const QRect& before, const QRect& after, const std::vector<QRect>& monitors,
                 const QRect& companion) {
    const int monitor = monitorOf(after, monitors);
    // Off every monitor (hidden beyond an edge) there is no place to go to.
    if (monitor < 0)
        return false;
    // A main window that stood on no monitor before and now stands on one counts as a move to
    // another monitor, since -1 differs from every index.
    return monitor != monitorOf(before, monitors) || after.intersects(companion);
}
