// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainterPath>
#include <QString>

// Shared pieces of the picture generator: colours, fonts, writing files.
namespace artwork {

// The background of every window and of the About window.
inline const QColor WindowBlue(66, 132, 247);
inline const QColor AboutBlue(48, 96, 224);

inline const QString NotoMusicFile =
    QStringLiteral("/usr/share/fonts/truetype/noto/NotoMusic-Regular.ttf");
inline const QString LabelFontFile =
    QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf");

// The scale factors every picture is drawn for, and the file name of a
// picture's drawing for one: "menu.png", "menu@1.5x.png".
inline constexpr double Scales[] = {1.0, 1.25, 1.5, 1.75, 2.0};
QString scaledName(const char* stem, double scale);

// The outline of one character of a font file, in the font's design units
// (y grows downwards, the baseline at y = 0). Throws when the font or the
// character is missing.
QPainterPath glyphOutline(const QString& fontFile, char32_t character);

// The family name of the button lettering font, loaded on first use.
QString labelFontFamily();

// Writes a picture into the assets folder. Throws on failure.
void savePng(const QImage& image, const QDir& folder, const QString& name);
void saveText(const QByteArray& text, const QDir& folder, const QString& name);

// "M x y L x y C ... Z" path data for an SVG <path>, with coordinates
// rounded to two decimals.
QString svgPathData(const QPainterPath& path);

}  // namespace artwork

// One call per family of pictures; each writes its files into the folder.
void makeStaffPictures(const QDir& folder);
void makeClefPictures(const QDir& folder);
void makeButtons(const QDir& folder);
void makeGuitarNeck(const QDir& folder);
void makeIcons(const QDir& folder);
void makeSignOutlines(const QDir& folder);
