// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures in assets/, as the windows place them. Staff positions are
// window pixels; the staff pictures stand at window column 52.

#include <gtest/gtest.h>
#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

const QRgb Blue = qRgb(66, 132, 247);
const QRgb Black = qRgb(0, 0, 0);

QImage load(const char* name) {
    const QString path = QStringLiteral(KLANGVIK_ASSETS_DIR "/") + QLatin1String(name);
    QImage image(path);
    EXPECT_FALSE(image.isNull()) << "cannot read " << path.toStdString();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QRgb rgbAt(const QImage& image, int x, int y) {
    return (image.pixel(x, y) & 0xffffff) | 0xff000000;
}

std::string where(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// ---------------------------------------------------------------------------
// Every picture the program loads, at its size

struct Size {
    const char* name;
    int width;
    int height;
};

TEST(AssetSizes, EveryPictureHasItsSizeAndADoubleOne) {
    const Size withDouble[] = {
        {"staff_both", 335, 91},
        {"staff_gklav", 335, 57},
        {"staff_fklav", 335, 35},
        {"menu", 80, 22},
        {"title", 77, 17},
        {"ackord_title", 77, 17},
        {"help", 19, 19},
        {"ok", 80, 22},
        {"gitarr", 380, 100},
        {"statistik_title", 77, 17},
        {"chords_title", 77, 17},
        {"statistics_title", 77, 17},
        {"staff_both_open", 335, 91},
        {"staff_gklav_open", 335, 57},
        {"staff_fklav_open", 335, 35},
        {"staff_alto", 335, 35},
        {"staff_tenor", 335, 43},
    };
    for (const Size& s : withDouble) {
        SCOPED_TRACE(s.name);
        const QImage single = load((std::string(s.name) + ".png").c_str());
        const QImage twice = load((std::string(s.name) + "@2x.png").c_str());
        EXPECT_EQ(single.size(), QSize(s.width, s.height));
        EXPECT_EQ(twice.size(), QSize(2 * s.width, 2 * s.height));
    }
    for (const char* stem : {"klangvik", "notes"})
        for (int size : {16, 32, 48}) {
            const std::string name = std::string(stem) + "_" + std::to_string(size) + ".png";
            SCOPED_TRACE(name);
            EXPECT_EQ(load(name.c_str()).size(), QSize(size, size));
        }
}

// ---------------------------------------------------------------------------
// Staff pictures

constexpr int StaffLeft = 52;
constexpr int TrebleLines[] = {54, 62, 70, 78, 86};
constexpr int BassLines[] = {102, 110, 118, 126, 134};
constexpr int BarColumns[] = {0, 106, 182, 258, 334};       // picture columns
const QRect TrebleClefBox(QPoint(58, 44), QPoint(76, 98));  // window pixels
const QRect BassClefBox(QPoint(57, 103), QPoint(79, 127));

struct StaffPicture {
    const char* file;
    int scale;
    int top;  // window row of the picture's first row
    int height;
    bool treble;
    bool bass;
};

const StaffPicture StaffPictures[] = {
    {"staff_both.png", 1, 44, 91, true, true},      {"staff_gklav.png", 1, 44, 57, true, false},
    {"staff_fklav.png", 1, 100, 35, false, true},   {"staff_both@2x.png", 2, 44, 91, true, true},
    {"staff_gklav@2x.png", 2, 44, 57, true, false}, {"staff_fklav@2x.png", 2, 100, 35, false, true},
};

// A picture's pixel as the window pixel it is drawn at.
QPoint windowPixel(const StaffPicture& p, int x, int y) {
    return {StaffLeft + x / p.scale, p.top + y / p.scale};
}

// The window rows of the staff lines of a picture's staves.
std::set<int> lineRows(const StaffPicture& p) {
    std::set<int> rows;
    if (p.treble)
        rows.insert(std::begin(TrebleLines), std::end(TrebleLines));
    if (p.bass)
        rows.insert(std::begin(BassLines), std::end(BassLines));
    return rows;
}

// Whether the lines alone make a window pixel black: the staff lines and the
// bar lines from the picture's first staff line to its last.
bool onLine(const std::set<int>& rows, QPoint w) {
    if (rows.count(w.y()))
        return true;
    const int first = *rows.begin(), last = *rows.rbegin();
    for (int column : BarColumns)
        if (w.x() == StaffLeft + column && w.y() >= first && w.y() <= last)
            return true;
    return false;
}

bool inClefBox(const StaffPicture& p, QPoint w) {
    return (p.treble && TrebleClefBox.contains(w)) || (p.bass && BassClefBox.contains(w));
}

// Each picture holds only blue and black; every line pixel is black, and
// every other black pixel belongs to a clef inside its box.
TEST(StaffPictures, LinesAndClefsWhereTheyBelongInTwoColours) {
    for (const StaffPicture& p : StaffPictures) {
        SCOPED_TRACE(p.file);
        const QImage image = load(p.file);
        ASSERT_EQ(image.size(), QSize(335 * p.scale, p.height * p.scale));
        const std::set<int> rows = lineRows(p);
        int wrong = 0;
        int clefPixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = rgbAt(image, x, y);
                const QPoint w = windowPixel(p, x, y);
                bool ok;
                if (c != Blue && c != Black)
                    ok = false;
                else if (onLine(rows, w))
                    ok = c == Black;
                else if (inClefBox(p, w))
                    ok = true, clefPixels += c == Black;
                else
                    ok = c == Blue;
                if (!ok && ++wrong <= 5)
                    ADD_FAILURE() << "pixel " << where(x, y) << " (window " << where(w.x(), w.y())
                                  << ") is " << std::hex << c;
            }
        EXPECT_EQ(wrong, 0);
        // Each clef is a solid drawing, not a few stray pixels.
        const int clefs = int(p.treble) + int(p.bass);
        EXPECT_GT(clefPixels, clefs * 80 * p.scale * p.scale);
    }
}

// The bass clef's dots sit in the spaces either side of the F line, right of
// the clef's body.
TEST(StaffPictures, BassClefDotsStraddleTheFLine) {
    for (const StaffPicture& p : StaffPictures) {
        if (!p.bass)
            continue;
        SCOPED_TRACE(p.file);
        const QImage image = load(p.file);
        auto blackIn = [&](int firstRow, int lastRow) {
            int count = 0;
            for (int y = (firstRow - p.top) * p.scale; y < (lastRow + 1 - p.top) * p.scale; ++y)
                for (int x = (75 - StaffLeft) * p.scale; x < (80 - StaffLeft) * p.scale; ++x)
                    count += rgbAt(image, x, y) == Black;
            return count;
        };
        EXPECT_GT(blackIn(103, 109), 0) << "no dot above the F line";
        EXPECT_GT(blackIn(111, 117), 0) << "no dot below the F line";
        EXPECT_EQ(blackIn(119, 125), 0) << "something right of the clef below the dots";
    }
}

// Shown in turn at the same place, the pictures must not shift: the single
// staves match the double staff pixel for pixel, except for the bar lines
// that the double staff carries on through the gap.
TEST(StaffPictures, SingleStavesMatchTheDoubleStaff) {
    struct Overlap {
        const char* single;
        const char* both;
        int scale;
        int top;
    };
    const Overlap overlaps[] = {
        {"staff_gklav.png", "staff_both.png", 1, 44},
        {"staff_fklav.png", "staff_both.png", 1, 100},
        {"staff_gklav@2x.png", "staff_both@2x.png", 2, 44},
        {"staff_fklav@2x.png", "staff_both@2x.png", 2, 100},
    };
    for (const Overlap& o : overlaps) {
        SCOPED_TRACE(o.single);
        const QImage single = load(o.single);
        const QImage both = load(o.both);
        const int offset = (o.top - 44) * o.scale;
        int differences = 0;
        for (int y = 0; y < single.height(); ++y) {
            const int windowRow = o.top + y / o.scale;
            const bool inGap = windowRow > TrebleLines[4] && windowRow < BassLines[0];
            for (int x = 0; x < single.width(); ++x) {
                bool barColumn = false;
                for (int column : BarColumns)
                    barColumn |= x / o.scale == column;
                if (inGap && barColumn)
                    continue;
                if (rgbAt(single, x, y) != rgbAt(both, x, y + offset) && ++differences <= 5)
                    ADD_FAILURE() << "differs at " << where(x, y);
            }
        }
        EXPECT_EQ(differences, 0);
    }
}

// ---------------------------------------------------------------------------
// Guitar neck

const QRgb StringRed = qRgb(102, 0, 0);
constexpr int NeckEdgeRows[] = {24, 25, 74, 75};
constexpr int StringRows[] = {28, 36, 44, 52, 60, 68};                 // 4 rows each
constexpr int FretColumns[] = {58, 88, 118, 148, 178, 208, 238, 268};  // 2 columns each
constexpr int NutLeft = 298;                                           // 4 columns

bool near(QRgb c, QRgb target, int tolerance) {
    return std::abs(qRed(c) - qRed(target)) <= tolerance &&
           std::abs(qGreen(c) - qGreen(target)) <= tolerance &&
           std::abs(qBlue(c) - qBlue(target)) <= tolerance;
}

// What a pixel of the fretboard (left of the nut, 1x coordinates) must be.
enum class Neck { Background, Edge, String, Fret, Wood };

Neck neckPart(int x, int y) {
    if (y < 24 || y > 75)
        return Neck::Background;
    for (int row : NeckEdgeRows)
        if (y == row)
            return Neck::Edge;
    for (int row : StringRows)
        if (y >= row && y < row + 4)
            return Neck::String;
    for (int column : FretColumns)
        if (x >= column && x < column + 2)
            return Neck::Fret;
    return Neck::Wood;
}

int distanceToFret(int x) {
    int nearest = 1000;
    for (int column : FretColumns)
        nearest = std::min({nearest, std::abs(x - column), std::abs(x - (column + 1))});
    return nearest;
}

TEST(GuitarNeck, FretboardRowsAndColumnsAreExact) {
    for (int scale : {1, 2}) {
        const char* file = scale == 1 ? "gitarr.png" : "gitarr@2x.png";
        SCOPED_TRACE(file);
        const QImage image = load(file);
        ASSERT_EQ(image.size(), QSize(380 * scale, 100 * scale));
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < NutLeft * scale; ++x) {
                const QRgb c = rgbAt(image, x, y);
                bool ok = false;
                switch (neckPart(x / scale, y / scale)) {
                    case Neck::Background:
                        ok = c == Blue;
                        break;
                    case Neck::Edge:
                        ok = c == Black;
                        break;
                    case Neck::String:
                        ok = c == StringRed;
                        break;  // over the fret bars
                    case Neck::Fret:
                        ok = c == Black;
                        break;
                    case Neck::Wood:
                        // Grain may shade the wood a little; position dots may lie
                        // in the middle, between strings 3 and 4, clear of the bars.
                        ok = near(c, qRgb(204, 102, 0), 16) ||
                             (y / scale >= 48 && y / scale <= 51 && c != Black &&
                              distanceToFret(x / scale) >= 3);
                        break;
                }
                if (!ok && ++wrong <= 5)
                    ADD_FAILURE() << "pixel " << where(x, y) << " is " << std::hex << c;
            }
        EXPECT_EQ(wrong, 0);

        // The nut closes the fretboard over its full width.
        for (int y = 24 * scale; y < 76 * scale; ++y)
            for (int x = NutLeft * scale; x < (NutLeft + 4) * scale; ++x)
                ASSERT_EQ(rgbAt(image, x, y), Black) << "nut at " << where(x, y);

        // The headstock, wider than the neck, runs to the right edge.
        for (QPoint inside : {QPoint(340, 20), QPoint(340, 79), QPoint(379, 30), QPoint(379, 70)})
            EXPECT_NE(rgbAt(image, inside.x() * scale, inside.y() * scale), Blue)
                << "no headstock at " << where(inside.x(), inside.y());
    }
}

}  // namespace

// The open staves are the barred ones without the bar lines after the first;
// the C-clef staves have their five lines where the notes of their pitches stand.
TEST(StaffPictures, OpenStavesLackOnlyTheLaterBarLines) {
    for (const char* stem : {"staff_both", "staff_gklav", "staff_fklav"}) {
        SCOPED_TRACE(stem);
        const QImage barred = load((std::string(stem) + ".png").c_str());
        const QImage open = load((std::string(stem) + "_open.png").c_str());
        ASSERT_EQ(open.size(), barred.size());
        int differing = 0;
        for (int y = 0; y < open.height(); ++y)
            for (int x = 0; x < open.width(); ++x) {
                if (open.pixel(x, y) == barred.pixel(x, y))
                    continue;
                ++differing;
                EXPECT_NE(std::find(std::begin(BarColumns) + 1, std::end(BarColumns), x),
                          std::end(BarColumns))
                    << where(x, y);
            }
        EXPECT_GT(differing, 0);
    }
    const struct {
        const char* file;
        int top;
        int firstLine;
    } cStaves[] = {{"staff_alto.png", 76, 78}, {"staff_tenor.png", 76, 86}};
    for (const auto& staff : cStaves) {
        SCOPED_TRACE(staff.file);
        const QImage image = load(staff.file);
        const QRgb black = qRgb(0, 0, 0);
        for (int line = 0; line < 5; ++line) {
            const int row = staff.firstLine + 8 * line - staff.top;
            for (int x = 0; x < image.width(); ++x)
                EXPECT_EQ(image.pixel(x, row), black) << where(x, row);
        }
        // Between the lines only the first bar line and the clef.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 30; x < image.width(); ++x)
                if ((y + staff.top - staff.firstLine) % 8 != 0) {
                    EXPECT_NE(image.pixel(x, y), black) << where(x, y);
                }
    }
}
