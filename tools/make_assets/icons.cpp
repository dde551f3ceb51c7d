// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program icon (piano keys under a treble clef and two notes, on a blue
// tile) and the tray icon (a beamed pair of eighth notes).
//
// The 32- and 48-pixel icons are laid out each on its own pixel grid, so that
// keys and stems fall on whole pixels; each is written as an SVG document and
// drawn from it, and the 48-pixel document is kept as the .svg file. The
// 16-pixel program icon is drawn pixel by pixel.

#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>
#include <stdexcept>

#include "artwork.h"

namespace {

QString num(double value) {
    return QString::number(value, 'g', 6);
}

// An SVG document being written, in pixels of its own size.
class Svg {
public:
    explicit Svg(int size) : m_size(size) {}

    void add(const QString& element) { m_body += QStringLiteral("  ") + element + u'\n'; }
    void addDefinition(const QString& element) {
        m_defs += QStringLiteral("    ") + element + u'\n';
    }

    void rect(QRectF r, const QString& fill, double radius = 0.0, const QString& extra = {}) {
        add(QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"%5 fill=\"%6\"%7/>")
                .arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()),
                     radius > 0 ? QStringLiteral(" rx=\"%1\"").arg(num(radius)) : QString(), fill,
                     extra.isEmpty() ? QString() : u' ' + extra));
    }
    void path(const QPainterPath& p, const QString& fill, const QString& extra = {}) {
        add(QStringLiteral("<path d=\"%1\" fill=\"%2\"%3/>")
                .arg(artwork::svgPathData(p), fill, extra.isEmpty() ? QString() : u' ' + extra));
    }

    QByteArray document(const QString& title) const {
        QString text = QStringLiteral(
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                           "viewBox=\"0 0 %1 %1\">\n  <title>%2</title>\n")
                           .arg(m_size)
                           .arg(title);
        if (!m_defs.isEmpty())
            text += QStringLiteral("  <defs>\n") + m_defs + QStringLiteral("  </defs>\n");
        text += m_body + QStringLiteral("</svg>\n");
        return text.toUtf8();
    }

private:
    int m_size;
    QString m_defs;
    QString m_body;
};

QImage render(const QByteArray& svg, int size) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        throw std::runtime_error("an icon's SVG does not parse");
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p, QRectF(0, 0, size, size));
    return image;
}

// A filled note head, tilted as engravers draw it.
QPainterPath noteHead(QPointF centre, double rx, double ry) {
    QPainterPath head;
    head.addEllipse(QPointF(0, 0), rx, ry);
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(-20.0);
    return t.map(head);
}

// ---------------------------------------------------------------------------
// Program icon

struct Note {
    QPointF head;
    QRectF stem;
};

struct ProgramLayout {
    int size;
    QRectF tile;  // the outline's centre line
    double tileRadius;
    QRectF bed;  // the dark case round the keys
    double bedRadius;
    QRectF firstWhiteKey;
    double whitePitch;
    int whiteKeys;
    QRectF blackKeys[3];
    QPointF clefCorner;  // top left of the treble clef
    double clefHeight;
    double clefStroke;  // an outline round the clef, to make it bolder
    double headRx, headRy;
    Note notes[2];
};

// clang-format off
const ProgramLayout ProgramLayouts[] = {
    {48, {2.5, 2.5, 43, 43}, 9.0, {6, 26, 36, 17}, 2.0, {7, 27, 6, 15}, 7.0, 5,
     {{11, 27, 5, 9}, {18, 27, 5, 9}, {32, 27, 5, 9}},
     {7.5, 3}, 22.5, 0.9, 3.9, 2.8,
     {{{25.2, 20.5}, {27, 7, 2, 13.5}}, {{36.2, 16}, {38, 5, 2, 11}}}},
    {32, {1.5, 1.5, 29, 29}, 6.0, {3, 17, 26, 12}, 1.5, {4, 18, 4, 10}, 5.0, 5,
     {{7, 18, 3, 6}, {12, 18, 3, 6}, {22, 18, 3, 6}},
     {4.5, 1.5}, 15.5, 0.9, 2.7, 1.95,
     {{{16.4, 13.1}, {18, 4, 1, 9.1}}, {{23.4, 10.6}, {25, 3, 1, 7.6}}}},
};
// clang-format on

// The tile's colours, shared by the drawn sizes and the 16-pixel one.
const QColor TileTop(0x4f, 0x8e, 0xf2);
const QColor TileBottom(0x1d, 0x50, 0xbd);
const QColor TileEdge(0x1b, 0x4a, 0xa8);

QByteArray programIconSvg(const ProgramLayout& l) {
    Svg svg(l.size);
    svg.addDefinition(
        QStringLiteral(
            "<linearGradient id=\"tile\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
            "<stop offset=\"0\" stop-color=\"%1\"/><stop offset=\"1\" stop-color=\"%2\"/>"
            "</linearGradient>")
            .arg(TileTop.name(), TileBottom.name()));
    svg.addDefinition(QStringLiteral(
        "<linearGradient id=\"key\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
        "<stop offset=\"0\" stop-color=\"#e6e9ef\"/><stop offset=\"0.3\" stop-color=\"#ffffff\"/>"
        "</linearGradient>"));
    svg.rect(l.tile, QStringLiteral("url(#tile)"), l.tileRadius,
             QStringLiteral("stroke=\"%1\" stroke-width=\"1\"").arg(TileEdge.name()));

    svg.rect(l.bed, QStringLiteral("#16213d"), l.bedRadius);
    for (int k = 0; k < l.whiteKeys; ++k)
        svg.rect(l.firstWhiteKey.translated(k * l.whitePitch, 0), QStringLiteral("url(#key)"), 1.0);
    for (const QRectF& black : l.blackKeys)
        svg.rect(black, QStringLiteral("#141418"), 0.0);

    const QPainterPath glyph = artwork::glyphOutline(artwork::NotoMusicFile, 0x1D11E);
    const QRectF bounds = glyph.boundingRect();
    const double scale = (l.clefHeight - l.clefStroke) / bounds.height();
    QTransform t;
    t.translate(l.clefCorner.x() + l.clefStroke / 2, l.clefCorner.y() + l.clefStroke / 2);
    t.scale(scale, scale);
    t.translate(-bounds.left(), -bounds.top());
    svg.path(t.map(glyph), QStringLiteral("#ffffff"),
             QStringLiteral("stroke=\"#ffffff\" stroke-width=\"%1\" stroke-linejoin=\"round\"")
                 .arg(num(l.clefStroke)));

    for (const Note& note : l.notes) {
        svg.path(noteHead(note.head, l.headRx, l.headRy), QStringLiteral("#ffffff"));
        svg.rect(note.stem, QStringLiteral("#ffffff"));
    }
    return svg.document(QStringLiteral("Klangvik"));
}

// At 16 pixels a scaled clef is a smudge, so this size is drawn pixel by
// pixel: the clef on the left over the full height, two notes and a few
// keys on the right.
//   . clear  + half-clear edge  # edge  b tile  W white  w half white
//   k key bed  p key top  P white key  K black key
// clang-format off
const char* const ProgramIcon16[16] = {
    ".+############+.",
    "+bbbbWbbbbbbbbb+",
    "#bbbWbWbbbWbbbW#",
    "#bbbWbWbbbWbbbW#",
    "#bbbWWbbbbWbbbW#",
    "#bbbWbbbbbWbbWW#",
    "#bbWWbbbbWWbWWw#",
    "#bWwWWWbWWwbbbb#",
    "#WbbWbbWkkkkkkk#",
    "#WbbWbbWkpKKpKK#",
    "#bWbWbWwkPKKPKK#",
    "#bbWWWwbkPKKPKK#",
    "#bbbWbbbkPPkPPk#",
    "#bWWWbbbkPPkPPk#",
    "+bbWbbbbkPPkPPk+",
    ".+############+.",
};
// clang-format on

QImage programIcon16() {
    QImage image(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y) {
        const double t = y / 15.0;
        const QColor tile =
            QColor::fromRgbF(TileTop.redF() + (TileBottom.redF() - TileTop.redF()) * t,
                             TileTop.greenF() + (TileBottom.greenF() - TileTop.greenF()) * t,
                             TileTop.blueF() + (TileBottom.blueF() - TileTop.blueF()) * t);
        const QColor halfWhite = QColor::fromRgbF((tile.redF() + 1) / 2, (tile.greenF() + 1) / 2,
                                                  (tile.blueF() + 1) / 2);
        auto colour = [&](char code) -> QColor {
            switch (code) {
                case '.':
                    return Qt::transparent;
                case '+':
                    return QColor(TileEdge.red(), TileEdge.green(), TileEdge.blue(), 110);
                case '#':
                    return TileEdge;
                case 'b':
                    return tile;
                case 'W':
                    return Qt::white;
                case 'w':
                    return halfWhite;
                case 'k':
                    return QColor(0x16, 0x21, 0x3d);
                case 'p':
                    return QColor(0xdd, 0xe2, 0xea);
                case 'P':
                    return Qt::white;
                case 'K':
                    return QColor(0x14, 0x14, 0x18);
            }
            throw std::runtime_error("unknown colour in the 16-pixel icon");
        };
        for (int x = 0; x < 16; ++x) {
            const QColor c = colour(ProgramIcon16[y][x]);
            image.setPixelColor(x, y, c);
        }
    }
    return image;
}

// ---------------------------------------------------------------------------
// Tray icon

struct BeamedPairLayout {
    int size;
    QPointF heads[2];
    double headRx, headRy;
    QRectF stems[2];
    QPolygonF beam;
};

// clang-format off
const BeamedPairLayout BeamedPairLayouts[] = {
    {48, {{13, 38}, {35, 34}}, 6.2, 4.4, {{16, 9, 3, 29}, {38, 5, 3, 29}},
     QPolygonF({{16, 9}, {41, 5}, {41, 12}, {16, 16}})},
    {32, {{9, 25.3}, {24, 22.7}}, 4.15, 2.95, {{11, 6, 2, 19}, {26, 3, 2, 19}},
     QPolygonF({{11, 6}, {28, 3}, {28, 8}, {11, 11}})},
    {16, {{4.8, 12.7}, {11.8, 11.3}}, 2.3, 1.65, {{6, 3, 1, 9.5}, {13, 2, 1, 9}},
     QPolygonF({{6, 3}, {14, 1.5}, {14, 4.5}, {6, 6}})},
};
// clang-format on

QByteArray beamedPairSvg(const BeamedPairLayout& l) {
    Svg svg(l.size);
    for (int k = 0; k < 2; ++k) {
        svg.path(noteHead(l.heads[k], l.headRx, l.headRy), QStringLiteral("#000000"));
        svg.rect(l.stems[k], QStringLiteral("#000000"));
    }
    QPainterPath beam;
    beam.addPolygon(l.beam);
    beam.closeSubpath();
    svg.path(beam, QStringLiteral("#000000"));
    return svg.document(QStringLiteral("Klangvik notes"));
}

}  // namespace

void makeIcons(const QDir& folder) {
    artwork::savePng(programIcon16(), folder, QStringLiteral("klangvik_16.png"));
    for (const ProgramLayout& layout : ProgramLayouts) {
        const QByteArray svg = programIconSvg(layout);
        artwork::savePng(render(svg, layout.size), folder,
                         QStringLiteral("klangvik_%1.png").arg(layout.size));
        if (layout.size == 48)
            artwork::saveText(svg, folder, QStringLiteral("klangvik.svg"));
    }
    for (const BeamedPairLayout& layout : BeamedPairLayouts) {
        const QByteArray svg = beamedPairSvg(layout);
        artwork::savePng(render(svg, layout.size), folder,
                         QStringLiteral("notes_%1.png").arg(layout.size));
        if (layout.size == 48)
            artwork::saveText(svg, folder, QStringLiteral("notes.svg"));
    }
}
