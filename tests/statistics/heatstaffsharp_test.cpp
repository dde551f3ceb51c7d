// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics window's staves at every scale factor: their lines one black
// row of device pixels, and at scale 1 exactly the staff picture the window
// has always shown.

#include <gtest/gtest.h>

#include <QImage>

#include "assets.h"
#include "devicerows.h"
#include "frmstatistik.h"
#include "learner.h"
#include "staff.h"

namespace {

constexpr int TopLineY = 54, MiddleLineY = 94, BottomLineY = 134;  // main window rows

// The staff lines of every staff, beside the clefs and at the right end, and
// the ledger lines of the naturals, each cross the drawing as one dark device
// row at each scale.
TEST(HeatStaffLines, OneDarkDeviceRowEachAtEveryScale) {
    Statistics statistics;
    statistics.add(learnerAnswers(14));
    FrmStatistik window(statistics);
    window.setWidth(StatisticsOpenWidth);
    const HeatStaff* staff = window.picNoter;
    const QPoint origin = staff->mapTo(&window, QPoint(0, 0));
    std::vector<int> lines;
    for (int y = TopLineY; y <= BottomLineY; y += 8)
        if (y != MiddleLineY)
            lines.push_back(y);
    ASSERT_FALSE(staff->notes().empty());
    for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        const QImage image = renderAt(window, scale);
        for (int system = 0; system < 3; ++system) {
            std::vector<int> expected;
            for (int y : lines)
                expected.push_back(deviceRow(origin.y() + heatY(system, y), scale));
            const int from = origin.y() + heatY(system, TopLineY - 4);
            const int to = origin.y() + heatY(system, BottomLineY + 4);
            for (int x : {38, staff->width() - 6})
                EXPECT_EQ(darkRows(image, origin.x() + x, from, to, scale), expected)
                    << "staff " << system << ", column " << x;
        }
        // Right of its head, where the next note's sign cannot stand.
        for (const NoteSummary& note : staff->notes()) {
            if (note.place.sign != Sign::None)
                continue;
            const int x = origin.x() + heatNoteRect(note.place).left() + NoteSize + 2;
            for (int y : ledgerLinesFor(ClefMode::Both, note.place.step)) {
                const int at = origin.y() + heatY(0, y);
                EXPECT_EQ(darkRows(image, x, at - 3, at + 4, scale),
                          std::vector{deviceRow(at, scale)})
                    << "ledger line at " << x << "," << at;
            }
        }
    }
}

// At scale 1 the clefs' end of each staff is pixel for pixel the grand staff
// picture's.
TEST(HeatStaffLines, ClefsAtScaleOneAsThePicture) {
    Statistics statistics;
    FrmStatistik window(statistics);
    window.setWidth(StatisticsOpenWidth);
    const QPoint origin = window.picNoter->mapTo(&window, QPoint(0, 0));
    const QImage image = renderAt(window, 1.0).convertToFormat(QImage::Format_RGB32);
    const QImage picture = assetPixmap(QStringLiteral("staff_both.png"), 1.0)
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32)
                               .copy(0, 0, 36, 91);
    for (int system = 0; system < 3; ++system)
        EXPECT_EQ(image.copy(QRect(origin + QPoint(0, heatStaffTop(system)), picture.size())),
                  picture)
            << "staff " << system;
}

}  // namespace
