// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "artwork.h"

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <stdexcept>

namespace artwork {

namespace {
// Turns a message into a std::runtime_error for the callers to throw, so every failure here
// carries a readable text.
std::runtime_error failure(const QString& what) {
    return std::runtime_error(what.toStdString());
}

// Formats with two decimals, then chops trailing zeros and a bare point while a point remains:
// 12.50 gives "12.5" and 3.00 gives "3". A small negative such as -0.001 becomes "-0.00", then
// "-0"; that is returned as "0".
QString number(double value) {
    QString text = QString::number(value, 'f', 2);
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}
}  // namespace

QPainterPath glyphOutline(const QString& fontFile, char32_t character) {
    // This probe is opened only to read the font's units per em. An unreadable file makes it
    // invalid, and the function throws before anything else is done.
    QRawFont probe(fontFile, 12.0);
    if (!probe.isValid())
        throw failure(QStringLiteral("cannot read font %1").arg(fontFile));
    // At a pixel size equal to the units per em, one pixel is one design unit.
    QRawFont font(fontFile, probe.unitsPerEm());
    // Glyph index 0 is the font's missing-glyph slot. Any result other than exactly one real glyph
    // throws, naming the code point in hex.
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&character, 1));
    if (glyphs.size() != 1 || glyphs.front() == 0)
        throw failure(QStringLiteral("%1 has no character U+%2")
                          .arg(fontFile)
                          .arg(quint32(character), 0, 16));
    return font.pathForGlyph(glyphs.front());
}

QString labelFontFamily() {
    // The static is set up once, on the first call. If the lambda throws, the initialisation does
    // not complete, so a later call tries loading the font again.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(LabelFontFile);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            throw failure(QStringLiteral("cannot load %1").arg(LabelFontFile));
        return families.front();
    }();
    return family;
}

void savePng(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (!image.save(path, "PNG", 9))
        throw failure(QStringLiteral("cannot write %1").arg(path));
}

void saveText(const QByteArray& text, const QDir& folder, const QString& name) {
    QFile file(folder.filePath(name));
    // A failed open and a short write both throw. Truncate drops any older, longer content from
    // the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        throw failure(QStringLiteral("cannot write %1").arg(file.fileName()));
}

QString scaledName(const char* stem, double scale) {
    const QString name = QString::fromLatin1(stem);
    if (scale == 1.0)
        return name + QStringLiteral(".png");
    return name + QStringLiteral("@%1x.png").arg(scale);
}

QString svgPathData(const QPainterPath& path) {
    QStringList parts;
    // This flag records whether a subpath is under way. Each later MoveTo first closes the
    // previous subpath with Z, and the last one is closed after the loop.
    bool open = false;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
            case QPainterPath::MoveToElement:
                if (open)
                    parts << QStringLiteral("Z");
                parts << QStringLiteral("M%1 %2").arg(number(e.x), number(e.y));
                open = true;
                break;
            case QPainterPath::LineToElement:
                parts << QStringLiteral("L%1 %2").arg(number(e.x), number(e.y));
                break;
            case QPainterPath::CurveToElement: {
                // A CurveToElement holds only the first control point. The next two elements hold
                // the second control point and the end, so they are read here and skipped with i
                // += 2.
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                parts << QStringLiteral("C%1 %2 %3 %4 %5 %6")
                             .arg(number(e.x), number(e.y), number(c2.x), number(c2.y),
                                  number(end.x), number(end.y));
                i += 2;
                break;
            }
            // Data elements are consumed together with their curve above; this case only keeps the
            // switch complete.
            case QPainterPath::CurveToDataElement:
                break;
        }
    }
    if (open)
        parts << QStringLiteral("Z");
    return parts.join(u' ');
}

}  // namespace artwork
