// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The guitar neck: an orange-brown fretboard seen from the front, running
// from the left edge to the nut, then a three-a-side headstock with tuners.
//
// The fretboard's rows and columns are exact, since the program finds the
// string and fret under the mouse from them; they are drawn pixel by pixel,
// with no smoothing. Only the headstock, right of the nut, is smoothed.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "artwork.h"

namespace {

constexpr int Width = 380;
constexpr int Height = 100;

constexpr int EdgeTop = 24;  // rows 24-25 and 74-75 are the black edges
constexpr int EdgeBottom = 74;
constexpr int WoodTop = 26;  // rows 26-73 are wood
constexpr int WoodBottom = 73;
constexpr int StringRows[] = {28, 36, 44, 52, 60, 68};  // each 4 rows thick
constexpr int StringThickness = 4;
constexpr int FretColumns[] = {58, 88, 118, 148, 178, 208, 238, 268};  // each 2 wide
constexpr int FretWidth = 2;
constexpr int NutLeft = 298;  // 4 wide
constexpr int NutWidth = 4;
constexpr int HeadLeft = NutLeft + NutWidth;

const QColor Wood(204, 102, 0);
const QColor HeadWood(153, 102, 0);
const QColor StringRed(102, 0, 0);
const QColor Pearl(238, 232, 214);

// Fret spaces with a position dot: those of frets 3, 5 and 7, between the
// fret bars on either side.
constexpr int InlayBetween[][2] = {{208, 238}, {148, 178}, {88, 118}};

// Where each string is wound: three posts near the top edge of the
// headstock, three near the bottom, the outer strings nearest the nut.
constexpr double PostColumns[] = {324.0, 346.0, 368.0};
constexpr double UpperPostRow = 26.0;
constexpr double LowerPostRow = Height - UpperPostRow;

QPointF postOf(int string) {
    return string < 3 ? QPointF(PostColumns[string], UpperPostRow)
                      : QPointF(PostColumns[5 - string], LowerPostRow);
}

// Lengthwise wood grain, a shading between -1 and 1 for a point in picture
// pixels, smooth so that the double-size picture shows the same grain.
double grain(double x, double y) {
    const double wave = 1.6 * std::sin(x / 41.0 + y / 9.0) + 0.7 * std::sin(x / 13.0 + y * 0.7);
    const double fine = std::sin(2.0 * M_PI * (y + wave) / 3.1);
    const double broad = std::sin(2.0 * M_PI * (y + 0.5 * wave) / 11.0 + x / 97.0);
    return 0.6 * fine + 0.4 * broad;
}

QColor shaded(const QColor& base, double shade, double depth) {
    auto channel = [&](int value) {
        return std::clamp(int(std::lround(value * (1.0 + depth * shade))), 0, 255);
    };
    return QColor(channel(base.red()), channel(base.green()), channel(base.blue()));
}

// A brush of grained wood covering the whole picture, one texture pixel to
// each picture pixel whatever the painter's scale.
QBrush woodTexture(const QColor& base, double depth, int scale) {
    QImage texture(Width * scale, Height * scale, QImage::Format_RGB32);
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x)
            texture.setPixel(
                x, y, shaded(base, grain((x + 0.5) / scale, (y + 0.5) / scale), depth).rgb());
    QBrush brush(texture);
    brush.setTransform(QTransform::fromScale(1.0 / scale, 1.0 / scale));
    return brush;
}

// A pale keystone-shaped tuner button standing out from the headstock edge
// on a metal shaft. `side` is -1 for the upper edge and 1 for the lower one;
// distances are measured outwards from the edge.
void drawTuner(QPainter& p, double column, double edge, int side) {
    auto at = [&](double across, double out) {
        return QPointF(column + across, edge + side * out);
    };

    // The shaft, with a collar where it leaves the headstock.
    QLinearGradient metal(column - 1.5, 0, column + 1.5, 0);
    metal.setColorAt(0.0, QColor(110, 110, 116));
    metal.setColorAt(0.45, QColor(236, 236, 240));
    metal.setColorAt(1.0, QColor(100, 100, 106));
    p.setPen(QPen(QColor(30, 30, 30), 0.6));
    p.setBrush(metal);
    p.drawPolygon(QPolygonF({at(-1.1, -1.0), at(1.1, -1.0), at(1.1, 8.0), at(-1.1, 8.0)}));
    p.drawRoundedRect(QRectF(at(-2.2, -1.0), at(2.2, 2.4)).normalized(), 0.6, 0.6);

    // The button: narrow at the shaft, broad and rounded at its far end.
    QPainterPath button;
    button.moveTo(at(-2.0, 6.5));
    button.cubicTo(at(-3.4, 8.5), at(-4.8, 10.5), at(-4.6, 12.6));
    button.cubicTo(at(-4.4, 15.4), at(4.4, 15.4), at(4.6, 12.6));
    button.cubicTo(at(4.8, 10.5), at(3.4, 8.5), at(2.0, 6.5));
    button.closeSubpath();
    QLinearGradient ivory(column - 5, 0, column + 5, 0);
    ivory.setColorAt(0.0, QColor(190, 172, 128));
    ivory.setColorAt(0.4, QColor(252, 247, 228));
    ivory.setColorAt(1.0, QColor(176, 156, 112));
    p.setPen(QPen(QColor(60, 46, 22), 0.7));
    p.setBrush(ivory);
    p.drawPath(button);
}

// A string post in its bushing, with the string wound round it.
void drawPost(QPainter& p, QPointF centre) {
    QRadialGradient chrome(centre - QPointF(1.0, 1.0), 4.0);
    chrome.setColorAt(0.0, QColor(245, 245, 248));
    chrome.setColorAt(1.0, QColor(128, 128, 134));
    p.setPen(QPen(QColor(45, 40, 30), 0.6));
    p.setBrush(chrome);
    p.drawEllipse(centre, 3.6, 3.6);
    p.setPen(QPen(StringRed, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 214, 220));
    p.drawEllipse(centre, 1.5, 1.5);
    p.setBrush(QColor(50, 50, 54));
    p.drawEllipse(centre, 0.55, 0.55);
}

// The bell-shaped cover over the truss rod, just behind the nut.
void drawTrussRodCover(QPainter& p) {
    QPainterPath bell;
    bell.moveTo(304.0, 48.2);
    bell.lineTo(307.5, 48.2);
    bell.cubicTo(311.5, 48.2, 313.0, 43.6, 317.5, 43.6);
    bell.cubicTo(321.8, 43.6, 321.8, 56.4, 317.5, 56.4);
    bell.cubicTo(313.0, 56.4, 311.5, 51.8, 307.5, 51.8);
    bell.lineTo(304.0, 51.8);
    bell.cubicTo(303.2, 51.8, 303.2, 48.2, 304.0, 48.2);
    p.setPen(QPen(QColor(236, 230, 214), 0.8));
    p.setBrush(QColor(18, 18, 18));
    p.drawPath(bell);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 190, 196));
    p.drawEllipse(QPointF(318.0, 46.4), 0.7, 0.7);
    p.drawEllipse(QPointF(318.0, 53.6), 0.7, 0.7);
}

// The headstock's long edges are straight from its shoulders, 3 px out from
// the neck's edges, to 3 px short of the tip, flaring by 3 px on the way; the
// lower edge mirrors the upper one.
constexpr double ShoulderColumn = 319.0;
constexpr double TipColumn = 368.0;
double upperEdgeAt(double x) {
    return 19.0 - 3.0 * (x - ShoulderColumn) / (TipColumn - ShoulderColumn);
}
double lowerEdgeAt(double x) {
    return Height - upperEdgeAt(x);
}

QPainterPath headstockOutline() {
    QPainterPath head;
    head.moveTo(HeadLeft, EdgeTop);
    head.cubicTo(309.0, EdgeTop, 311.0, upperEdgeAt(ShoulderColumn), ShoulderColumn,
                 upperEdgeAt(ShoulderColumn));
    head.lineTo(TipColumn, upperEdgeAt(TipColumn));
    head.cubicTo(375.0, 15.6, Width, 18.0, Width, 24.0);
    // The tip, with a small notch in the middle.
    head.lineTo(Width, 42.0);
    head.quadTo(Width, 47.0, 375.0, 50.0);
    head.quadTo(Width, 53.0, Width, 58.0);
    head.lineTo(Width, 76.0);
    head.cubicTo(Width, 82.0, 375.0, 84.4, TipColumn, lowerEdgeAt(TipColumn));
    head.lineTo(ShoulderColumn, lowerEdgeAt(ShoulderColumn));
    head.cubicTo(311.0, lowerEdgeAt(ShoulderColumn), 309.0, EdgeBottom + 2, HeadLeft,
                 EdgeBottom + 2);
    head.closeSubpath();
    return head;
}

void drawHeadstock(QPainter& p, int scale) {
    const QPainterPath head = headstockOutline();

    for (int k = 0; k < 3; ++k) {
        drawTuner(p, PostColumns[k], upperEdgeAt(PostColumns[k]), -1);
        drawTuner(p, PostColumns[k], lowerEdgeAt(PostColumns[k]), 1);
    }

    // The face: brown wood with a faint grain and a soft sheen along the top.
    p.save();
    p.setClipPath(head, Qt::IntersectClip);
    p.fillPath(head, woodTexture(HeadWood, 0.07, scale));
    QLinearGradient sheen(0, 16, 0, 84);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 40));
    sheen.setColorAt(0.35, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.8, QColor(0, 0, 0, 0));
    sheen.setColorAt(1.0, QColor(0, 0, 0, 40));
    p.fillPath(head, sheen);
    // A one-pixel black outline inside the edge: the outer half of a
    // two-pixel pen falls outside the clip.
    p.setPen(QPen(Qt::black, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(head);
    p.restore();

    drawTrussRodCover(p);

    // The strings leave the nut level and fan out to their posts.
    p.setPen(QPen(StringRed, StringThickness, Qt::SolidLine, Qt::FlatCap));
    for (int s = 0; s < 6; ++s) {
        const double row = StringRows[s] + StringThickness / 2.0;
        p.drawLine(QPointF(HeadLeft, row), postOf(s));
    }
    for (int s = 0; s < 6; ++s)
        drawPost(p, postOf(s));
}

QImage drawNeck(int scale) {
    QImage image(Width * scale, Height * scale, QImage::Format_RGB32);
    image.fill(artwork::WindowBlue);
    auto fill = [&](int left, int top, int width, int height, const QColor& color) {
        for (int y = top * scale; y < (top + height) * scale; ++y)
            for (int x = left * scale; x < (left + width) * scale; ++x)
                image.setPixel(x, y, color.rgb());
    };

    // The fretboard wood, its grain sampled at each pixel's centre.
    for (int y = WoodTop * scale; y < (WoodBottom + 1) * scale; ++y)
        for (int x = 0; x < NutLeft * scale; ++x) {
            const double shade = grain((x + 0.5) / scale, (y + 0.5) / scale);
            image.setPixel(x, y, shaded(Wood, shade, 0.035).rgb());
        }

    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.setClipRect(QRectF(0, WoodTop, NutLeft, WoodBottom + 1 - WoodTop));
        for (const auto& space : InlayBetween) {
            // Small enough to show whole between the third and fourth strings.
            const QPointF centre((space[0] + FretWidth + space[1]) / 2.0, 50.0);
            QRadialGradient nacre(centre - QPointF(0.6, 0.6), 2.4);
            nacre.setColorAt(0.0, Qt::white);
            nacre.setColorAt(1.0, Pearl);
            p.setPen(QPen(QColor(150, 84, 20), 0.4));
            p.setBrush(nacre);
            p.drawEllipse(centre, 1.9, 1.9);
        }
    }

    for (int column : FretColumns)
        fill(column, WoodTop, FretWidth, WoodBottom + 1 - WoodTop, Qt::black);
    fill(0, EdgeTop, NutLeft, 2, Qt::black);
    fill(0, EdgeBottom, NutLeft, 2, Qt::black);

    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.setClipRect(QRectF(HeadLeft, 0, Width - HeadLeft, Height));
        drawHeadstock(p, scale);
    }

    fill(NutLeft, EdgeTop, NutWidth, EdgeBottom + 2 - EdgeTop, Qt::black);
    for (int row : StringRows)
        fill(0, row, NutLeft, StringThickness, StringRed);
    return image;
}

}  // namespace

void makeGuitarNeck(const QDir& folder) {
    artwork::savePng(drawNeck(1), folder, QStringLiteral("gitarr.png"));
    artwork::savePng(drawNeck(2), folder, QStringLiteral("gitarr@2x.png"));
}
