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
// The C-clef staves: the alto clef's middle line and the tenor clef's fourth
// are middle C, at the height middle C has on the window.
constexpr int AltoLines[] = {78, 86, 94, 102, 110};
constexpr int TenorLines[] = {86, 94, 102, 110, 118};
constexpr int MiddleCLine = 94;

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

// The smallest block of window pixels that holds an outline.
Box boxOf(const QPainterPath& outline) {
    const QRectF r = outline.boundingRect();
    return {int(std::floor(r.left())), int(std::floor(r.top())), int(std::ceil(r.right())) - 1,
            int(std::ceil(r.bottom())) - 1};
}

// How much of a pixel the clef must cover to turn it black, out of 255. A
// little under half keeps the thin strokes of the small clefs unbroken.
constexpr int CoverageForBlack = 96;

// The clef filled at `scale` picture pixels per window pixel, every pixel it
// covers enough turned black. The mask covers the clef's box.
QImage clefMask(const QPainterPath& outline, Box box, int scale) {
    const QRectF room(box.left, box.top, box.right + 1 - box.left, box.bottom + 1 - box.top);
    if (!room.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(outline.boundingRect()))
        throw std::runtime_error("a clef does not fit its box");
    QImage coverage(room.size().toSize() * scale, QImage::Format_ARGB32_Premultiplied);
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

enum class CStaff { None, Alto, Tenor };

// A picture with its bar lines, or open: only the line that begins the staff,
// the other bar lines left to the window to place after a key signature.
struct StaffPicture {
    const char* name;
    int top;
    int height;
    bool treble;
    bool bass;
    CStaff cStaff;
    bool barLines;
};

constexpr StaffPicture Pictures[] = {
    {"staff_both", 44, 91, true, true, CStaff::None, true},
    {"staff_gklav", 44, 57, true, false, CStaff::None, true},
    {"staff_fklav", 100, 35, false, true, CStaff::None, true},
    {"staff_both_open", 44, 91, true, true, CStaff::None, false},
    {"staff_gklav_open", 44, 57, true, false, CStaff::None, false},
    {"staff_fklav_open", 100, 35, false, true, CStaff::None, false},
    {"staff_alto", 76, 35, false, false, CStaff::Alto, false},
    {"staff_tenor", 76, 43, false, false, CStaff::Tenor, false},
};

struct Masks {
    QImage treble, bass, cClef;
    Box cClefBox;
};

QImage drawStaff(const StaffPicture& picture, int scale, const Masks& masks) {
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

    const int* cLines = picture.cStaff == CStaff::Alto ? AltoLines : TenorLines;
    const int firstLine = picture.treble ? TrebleLines[0] : picture.bass ? BassLines[0] : cLines[0];
    const int lastLine = picture.bass ? BassLines[4] : picture.treble ? TrebleLines[4] : cLines[4];
    if (picture.treble)
        for (int row : TrebleLines)
            paint(0, row - picture.top, PictureWidth, 1);
    if (picture.bass)
        for (int row : BassLines)
            paint(0, row - picture.top, PictureWidth, 1);
    if (picture.cStaff != CStaff::None)
        for (int k = 0; k < 5; ++k)
            paint(0, cLines[k] - picture.top, PictureWidth, 1);
    for (int column : BarColumns)
        if (column == 0 || picture.barLines)
            paint(column, firstLine - picture.top, 1, lastLine + 1 - firstLine);
    if (picture.treble)
        stamp(masks.treble, TrebleClefBox);
    if (picture.bass)
        stamp(masks.bass, BassClefBox);
    if (picture.cStaff != CStaff::None)
        stamp(masks.cClef, masks.cClefBox);

    // Stored with a two-entry palette: the file cannot hold a third colour.
    return image.convertToFormat(QImage::Format_Indexed8, {Blue, Black}, Qt::ThresholdDither);
}

}  // namespace

void makeStaffPictures(const QDir& folder) {
    const QPainterPath treble = trebleClefOutline();
    const QPainterPath bass = bassClefOutline();
    const QPainterPath cClef = cClefOutline();
    for (int scale : {1, 2}) {
        Masks masks{clefMask(treble, TrebleClefBox, scale), clefMask(bass, BassClefBox, scale),
                    QImage(), boxOf(cClef)};
        masks.cClef = clefMask(cClef, masks.cClefBox, scale);
        for (const StaffPicture& picture : Pictures) {
            const QString name = QString::fromLatin1(picture.name) +
                                 (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
            artwork::savePng(drawStaff(picture, scale, masks), folder, name);
        }
    }
}
