// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The outlines of the sharp, the flat and the natural, written as C++ data
// for the window to fill at any scale: signs cut to whole pixels would blur
// or break at the screens' fractional scales.

#include <stdexcept>

#include "artwork.h"

namespace {

// Window pixels per design unit: the sharp about two staff spaces high.
constexpr double Size = 0.02;

struct Sign {
    const char* name;
    char32_t character;
    // The height, in design units, that stands on the note's line or space:
    // the middle of the sharp and the natural, the middle of the flat's bowl.
    double anchor;
};

constexpr Sign Signs[] = {
    {"SharpOutline", 0x266F, -178.5},
    {"FlatOutline", 0x266D, -120.0},
    {"NaturalOutline", 0x266E, -95.5},
};

QByteArray number(double value) {
    return QByteArray::number(value, 'f', 2) + 'f';
}

QByteArray outlineData(const Sign& sign) {
    const QPainterPath glyph = artwork::glyphOutline(artwork::NotoMusicFile, sign.character);
    QTransform t;
    t.scale(Size, Size);
    t.translate(-glyph.boundingRect().left(), -sign.anchor);
    const QPainterPath outline = t.map(glyph);
    QByteArray data = "inline constexpr OutlinePoint " + QByteArray(sign.name) + "[] = {";
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        const char kind = "MLCD"[e.type];
        data += (i % 4 == 0 ? "\n    " : " ") + QByteArray("{'") + kind + "', " + number(e.x) +
                ", " + number(e.y) + "},";
    }
    return data + "\n};\n";
}

}  // namespace

void makeSignOutlines(const QDir& folder) {
    QByteArray text =
        "// SPDX-FileCopyrightText: 2026 Klangvik developers\n"
        "// SPDX-License-Identifier: GPL-3.0-or-later\n"
        "// The outlines are those of Noto Music's U+266F, U+266D and U+266E (see\n"
        "// LICENSES.md), drawn here by tools/make_assets: redraw rather than edit.\n\n"
        "#pragma once\n\n"
        "// A sign's outline in window pixels: x from the sign's left edge, y from\n"
        "// the middle of the line or space its note stands on. 'M' begins a\n"
        "// shape, 'L' draws a line to the point, 'C' and the two 'D' after it a\n"
        "// curve by its two control points to the third.\n"
        "struct OutlinePoint {\n    char kind;\n    float x, y;\n};\n\n";
    for (const Sign& sign : Signs)
        text += outlineData(sign) + (&sign == &Signs[2] ? "" : "\n");
    artwork::saveText(text, folder, QStringLiteral("signoutlines.h"));
}
