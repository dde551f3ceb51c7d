// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's buttons: a rounded blue face with a soft gradient, a thin
// darker border and a white label in Liberation Sans Bold.

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "artwork.h"

namespace {

struct Button {
    const char* name;
    int width;
    int height;
    const char* label;
    double labelSize;  // pixel size of the lettering
    double radius;     // of the rounded corners
    QColor ground;     // what shows at the corners
    // The two title pictures take turns at one place: their words share a
    // baseline, set by the first title's word.
    const char* baselineOf = nullptr;
};

const Button Buttons[] = {
    {"menu", 80, 22, "menu", 13.0, 5.0, artwork::WindowBlue},
    {"title", 77, 17, "klangvik", 11.0, 4.0, artwork::WindowBlue},
    {"ackord_title", 77, 17, "ackord", 11.0, 4.0, artwork::WindowBlue, "klangvik"},
    {"statistik_title", 77, 17, "statistik", 11.0, 4.0, artwork::WindowBlue, "klangvik"},
    // The same two in English.
    {"chords_title", 77, 17, "chords", 11.0, 4.0, artwork::WindowBlue, "klangvik"},
    {"statistics_title", 77, 17, "statistics", 11.0, 4.0, artwork::WindowBlue, "klangvik"},
    {"help", 19, 19, "?", 14.0, 4.5, artwork::WindowBlue},
    {"ok", 80, 22, "OK", 13.0, 5.0, artwork::AboutBlue},
};

QColor mix(const QColor& a, const QColor& b, double share_of_b) {
    auto channel = [&](int x, int y) { return int(std::lround(x + (y - x) * share_of_b)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

QImage drawButton(const Button& button, double scale) {
    QImage image(int(std::ceil(button.width * scale)), int(std::ceil(button.height * scale)),
                 QImage::Format_RGB32);
    image.fill(button.ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);

    const QColor light = mix(button.ground, Qt::white, 0.30);
    const QColor dark = mix(button.ground, Qt::black, 0.16);
    const QColor border = mix(button.ground, Qt::black, 0.45);

    // The face, lit from above, inside a one-pixel border.
    const QRectF outer(0.5, 0.5, button.width - 1.0, button.height - 1.0);
    QLinearGradient face(0, 0, 0, button.height);
    face.setColorAt(0.0, light);
    face.setColorAt(0.5, mix(light, dark, 0.55));
    face.setColorAt(1.0, dark);
    p.setPen(QPen(border, 1.0));
    p.setBrush(face);
    p.drawRoundedRect(outer, button.radius, button.radius);

    // A faint bright rim just inside the border along the top.
    QLinearGradient rim(0, 1, 0, button.height * 0.6);
    rim.setColorAt(0.0, QColor(255, 255, 255, 120));
    rim.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(QPen(QBrush(rim), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(outer.adjusted(1, 1, -1, -1), button.radius - 1, button.radius - 1);

    // The label, centred on its ink with the baseline on a whole pixel.
    QFont font(artwork::labelFontFamily());
    font.setBold(true);
    font.setPixelSize(int(std::lround(button.labelSize * scale)));
    font.setHintingPreference(QFont::PreferVerticalHinting);
    const QString text = QString::fromUtf8(button.label);
    auto inkOf = [&](const QString& words) {
        QPainterPath ink;
        ink.addText(0, 0, font, words);
        return ink.boundingRect();
    };
    const QRectF bounds = inkOf(text);
    const QRectF rows = button.baselineOf ? inkOf(QString::fromUtf8(button.baselineOf)) : bounds;
    const double x = std::round((button.width * scale - bounds.width()) / 2.0 - bounds.left());
    const double y = std::round((button.height * scale - rows.height()) / 2.0 - rows.top());
    p.resetTransform();
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 70));
    p.drawText(QPointF(x, y + scale), text);
    p.setPen(Qt::white);
    p.drawText(QPointF(x, y), text);
    return image;
}

}  // namespace

void makeButtons(const QDir& folder) {
    for (const Button& button : Buttons)
        for (double scale : artwork::Scales)
            artwork::savePng(drawButton(button, scale), folder,
                             artwork::scaledName(button.name, scale));
}
