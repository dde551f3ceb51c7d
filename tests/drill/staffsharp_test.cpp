// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The staff at every scale factor: its lines one black row of device pixels,
// and at scale 1 exactly the staff pictures the program has always shown.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <vector>

#include "assets.h"
#include "driver.h"
#include "frmhuvud.h"

namespace {

const QColor WindowBlue(66, 132, 247);

bool isDark(QRgb pixel) {
    return qGray(pixel) < 64;
}

// The main window as a screen of that scale shows it, in device pixels.
QImage renderAt(FrmHuvud& form, qreal scale) {
    QPixmap pixmap((QSizeF(form.size()) * scale).toSize());
    pixmap.setDevicePixelRatio(scale);
    form.render(&pixmap);
    QImage image = pixmap.toImage();
    image.setDevicePixelRatio(1.0);
    return image;
}

// The device rows a window column shows dark between two window rows.
std::vector<int> darkRows(const QImage& image, int windowX, int fromY, int toY, qreal scale) {
    const int x = int(std::floor((windowX + 0.5) * scale));
    std::vector<int> rows;
    for (int y = int(fromY * scale); y < int(toY * scale); ++y)
        if (isDark(image.pixel(x, y)))
            rows.push_back(y);
    return rows;
}

int deviceRow(int windowY, qreal scale) {
    return int(std::floor((windowY + 0.5) * scale));
}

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
