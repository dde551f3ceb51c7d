// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The staff at every scale factor: its lines one black row of device pixels,
// and at scale 1 exactly the staff pictures the program has always shown.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "assets.h"
#include "devicerows.h"
#include "driver.h"
#include "frmhuvud.h"

namespace {

const QColor WindowBlue(66, 132, 247);

// Left of the first note and right of the last, every staff line crosses the
// window as one dark device row at each scale; so does every ledger line.
TEST(StaffLines, OneDarkDeviceRowEachAtEveryScale) {
    FrmHuvud form([] { return 0.02; });  // high notes, with ledger lines above the staff
    for (const char* sign : {"mnuFileForteckenKors", "mnuFileForteckenB"})
        if (entry(form, sign)->isChecked())
            entry(form, sign)->trigger();
    entry(form, "mnuFileClaveBoth")->trigger();
    std::vector<int> lines;
    for (int top : {54, 102})
        for (int y = top; y <= top + 32; y += 8)
            lines.push_back(y);
    for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        const QImage image = renderAt(form, scale);
        std::vector<int> expected;
        for (int y : lines)
            expected.push_back(deviceRow(y, scale));
        for (int x : {83, 383})
            EXPECT_EQ(darkRows(image, x, 44, 136, scale), expected) << "column " << x;
        const auto& strokes = staffOf(form).ledgerStrokes();
        ASSERT_FALSE(strokes.empty());
        for (const LedgerStroke& stroke : strokes) {
            const int x = stroke.from.x();  // left of the note head
            const int y = stroke.from.y();
            EXPECT_EQ(darkRows(image, x, y - 3, y + 4, scale), std::vector{deviceRow(y, scale)})
                << "ledger line at " << x << "," << y;
        }
    }
}

// At scale 1 each clef mode's staff is pixel for pixel its staff picture.
TEST(StaffLines, AtScaleOneAsThePictures) {
    FrmHuvud form([] { return 0.5; });
    const struct {
        const char* entry;
        const char* staff;
        const char* picture;
    } modes[] = {{"mnuFileClaveBoth", "ImageBoth", "staff_both.png"},
                 {"mnuFileClaveGKlav", "ImageGKlav", "staff_gklav.png"},
                 {"mnuFileClaveFKlav", "ImageFKlav", "staff_fklav.png"}};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.staff);
        entry(form, mode.entry)->trigger();
        QLabel* staff = pictureOf(form, mode.staff);
        QImage drawn(staff->size(), QImage::Format_RGB32);
        drawn.fill(WindowBlue);
        {
            QPainter painter(&drawn);
            staff->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        }
        const QImage picture = assetPixmap(QString::fromLatin1(mode.picture), 1.0)
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(drawn, picture);
    }
}

}  // namespace
