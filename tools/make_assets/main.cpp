// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture of the program and writes it into assets/.
//
//   make_assets <assets folder>

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "artwork.h"

// Draws and writes every picture into the folder named by the single argument, then returns 0.
// Unless QT_QPA_PLATFORM is already set, it selects the offscreen platform, so the tool runs
// without a display. The application object is created before any drawing step, since painting
// text and loading fonts need it. A wrong argument count or a missing folder returns 2. The six
// steps run in order, and the first std::exception stops the rest and returns 1, leaving the files
// of earlier steps already written.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets <assets folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        std::fprintf(stderr, "make_assets: no folder %s\n", argv[1]);
        return 2;
    }
    try {
        makeStaffPictures(folder);
        makeClefPictures(folder);
        makeButtons(folder);
        makeGuitarNeck(folder);
        makeIcons(folder);
        makeSignOutlines(folder);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
