// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The staff pictures: five-line staves, bar lines and clefs in exactly two
// colours, black on the window blue, with no smoothing anywhere.
//
// Every position below is in window pixels, as the main window places the
// pictures; a picture row is its window row minus the picture's top.

#include <QPainter>
#include <cmath>
#include <stdexcept>

#include "artwork.h"

namespace {

constexpr int PictureLeft = 52;
constexpr int PictureWidth = 335;
constexpr int BarColumns[] = {0, 106, 182, 258, 334};  // picture columns
constexpr int TrebleLines[] = {54, 62, 70, 78, 86};
constexpr int BassLines[] = {102, 110, 118, 126, 134};
// The alto clef's middle line and the tenor clef's fourth are middle C, at the
// height middle C has on the window, so one C clef serves both; its picture
// starts at the alto staff's top.
constexpr int MiddleCLine = 94;
constexpr int CClefPictureTop = 76;

// A block of window pixels, both ends included.
struct Box {
    int left, top, right, bottom;
};
constexpr Box TrebleClefBox{58, 44, 76, 98};
constexpr Box BassClefBox{57, 103, 79, 127};

const QRgb Blue = artwork::WindowBlue.rgb();
const QRgb Black = qRgb(0, 0, 0);

// Glyph positions in Noto Music's design units, read off its outlines: the
// staff glyph puts the second line from the bottom (the G line) at y = -256,
// and the bass clef's dots lie above and below y = -644.5.
constexpr char32_t TrebleClef = 0x1D11E;
constexpr char32_t BassClef = 0x1D122;
constexpr char32_t CClef = 0x1D121;
constexpr double TrebleGLine = -256.0;
constexpr double BassDotsMiddle = -644.5;
// The staff glyph is four staff spaces high.
constexpr double StaffSpaceUnits = 250.0;
constexpr double StaffSpace = 8.0;  // window pixels

// The treble clef as wide as its box, its curl centred on the G line.
QPainterPath trebleClefOutline() {
    const QPainterPath glyph = artwork::glyphOutline(artwork::NotoMusicFile, TrebleClef);
    const QRectF bounds = glyph.boundingRect();
    const double size = (TrebleClefBox.right + 1 - TrebleClefBox.left) / bounds.width();
    const double gLine = TrebleLines[3] + 0.5;
    QTransform t;
    t.translate(TrebleClefBox.left, gLine);
    t.scale(size, size);
    t.translate(-bounds.left(), -TrebleGLine);
    return t.map(glyph);
}

// The bass clef hanging from the top of its box, sized so that the F line
// runs midway between its two dots.
QPainterPath bassClefOutline() {
    const QPainterPath glyph = artwork::glyphOutline(artwork::NotoMusicFile, BassClef);
    const QRectF bounds = glyph.boundingRect();
    const double fLine = BassLines[1] + 0.5;
    const double size = (fLine - BassClefBox.top) / (BassDotsMiddle - bounds.top());
    QTransform t;
    t.translate(TrebleClefBox.left, fLine);  // left-aligned with the treble clef
    t.scale(size, size);
    t.translate(-bounds.left(), -BassDotsMiddle);
    return t.map(glyph);
}

// The C clef at the staff's own size, its middle on the line of middle C and
// its left aligned with the other clefs.
QPainterPath cClefOutline() {
    const QPainterPath glyph = artwork::glyphOutline(artwork::NotoMusicFile, CClef);
    const QRectF bounds = glyph.boundingRect();
    const double size = StaffSpace / StaffSpaceUnits;
    QTransform t;
    t.translate(TrebleClefBox.left, MiddleCLine + 0.5);
    t.scale(size, size);
    t.translate(-bounds.left(), -bounds.center().y());
    return t.map(glyph);
}

// How much of a pixel the clef must cover to turn it black, out of 255. A
// little under half keeps the thin strokes of the small clefs unbroken.
constexpr int CoverageForBlack = 96;

// The clef filled at `scale` picture pixels per window pixel, every pixel it
// covers enough turned black. The mask covers `room`, in window pixels.
QImage clefMask(const QPainterPath& outline, const QRect& room, double scale) {
    if (!QRectF(room).adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(outline.boundingRect()))
        throw std::runtime_error("a clef does not fit its box");
    const QSize size(int(std::ceil(room.width() * scale)), int(std::ceil(room.height() * scale)));
    QImage coverage(size, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    {
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.translate(-room.topLeft());
        p.fillPath(outline, Qt::black);
    }
    QImage mask(coverage.size(), QImage::Format_Mono);
    mask.setColorTable({Blue, Black});
    for (int y = 0; y < coverage.height(); ++y)
        for (int x = 0; x < coverage.width(); ++x)
            mask.setPixel(x, y, qAlpha(coverage.pixel(x, y)) >= CoverageForBlack ? 1 : 0);
    return mask;
}

QRect roomOf(Box box) {
    return {QPoint(box.left, box.top), QPoint(box.right, box.bottom)};
}

struct StaffPicture {
    const char* name;
    int top;
    int height;
    bool treble;
    bool bass;
};

constexpr StaffPicture Pictures[] = {
    {"staff_both", 44, 91, true, true},
    {"staff_gklav", 44, 57, true, false},
    {"staff_fklav", 100, 35, false, true},
};

QImage drawStaff(const StaffPicture& picture, int scale, const QImage& trebleMask,
                 const QImage& bassMask) {
    QImage image(PictureWidth * scale, picture.height * scale, QImage::Format_RGB32);
    image.fill(Blue);
    auto paint = [&](int left, int top, int width, int height) {
        for (int y = top * scale; y < (top + height) * scale; ++y)
            for (int x = left * scale; x < (left + width) * scale; ++x)
                image.setPixel(x, y, Black);
    };
    auto stamp = [&](const QImage& mask, Box box) {
        const int left = (box.left - PictureLeft) * scale;
        const int top = (box.top - picture.top) * scale;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                if (mask.pixelIndex(x, y) == 1)
                    image.setPixel(left + x, top + y, Black);
    };

    const int firstLine = picture.treble ? TrebleLines[0] : BassLines[0];
    const int lastLine = picture.bass ? BassLines[4] : TrebleLines[4];
    if (picture.treble)
        for (int row : TrebleLines)
            paint(0, row - picture.top, PictureWidth, 1);
    if (picture.bass)
        for (int row : BassLines)
            paint(0, row - picture.top, PictureWidth, 1);
    for (int column : BarColumns)
        paint(column, firstLine - picture.top, 1, lastLine + 1 - firstLine);
    if (picture.treble)
        stamp(trebleMask, TrebleClefBox);
    if (picture.bass)
        stamp(bassMask, BassClefBox);

    // Stored with a two-entry palette: the file cannot hold a third colour.
    return image.convertToFormat(QImage::Format_Indexed8, {Blue, Black}, Qt::ThresholdDither);
}

}  // namespace

void makeStaffPictures(const QDir& folder) {
    const QPainterPath treble = trebleClefOutline();
    const QPainterPath bass = bassClefOutline();
    for (int scale : {1, 2}) {
        const QImage trebleMask = clefMask(treble, roomOf(TrebleClefBox), scale);
        const QImage bassMask = clefMask(bass, roomOf(BassClefBox), scale);
        for (const StaffPicture& picture : Pictures) {
            const QString name = QString::fromLatin1(picture.name) +
                                 (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
            artwork::savePng(drawStaff(picture, scale, trebleMask, bassMask), folder, name);
        }
    }
}

// The clefs alone, black on clear, for the main window to draw over the staff
// lines it draws itself on the device-pixel grid. Each picture starts at the
// staff's left column, the treble clef's at the treble staff picture's top,
// the bass clef's at the bass staff picture's and the C clef's at the alto
// staff's; there is one drawing for every scale factor the program has
// pictures for.
void makeClefPictures(const QDir& folder) {
    const QPainterPath cClef = cClefOutline();
    const QRectF cBounds = cClef.boundingRect();
    const QPoint cClefCorner(int(std::ceil(cBounds.right())) - 1,
                             int(std::ceil(cBounds.bottom())) - 1);
    struct Clef {
        const char* name;
        QPainterPath outline;
        QRect room;
    };
    const Clef clefs[] = {
        {"clef_treble", trebleClefOutline(),
         QRect(QPoint(PictureLeft, 44), QPoint(TrebleClefBox.right, TrebleClefBox.bottom))},
        {"clef_bass", bassClefOutline(),
         QRect(QPoint(PictureLeft, 100), QPoint(BassClefBox.right, BassClefBox.bottom))},
        {"clef_c", cClef, QRect(QPoint(PictureLeft, CClefPictureTop), cClefCorner)},
    };
    for (const Clef& clef : clefs) {
        for (double scale : artwork::Scales) {
            QImage picture = clefMask(clef.outline, clef.room, scale);
            picture.setColorTable({qRgba(0, 0, 0, 0), Black});
            artwork::savePng(picture, folder, artwork::scaledName(clef.name, scale));
        }
    }
}
