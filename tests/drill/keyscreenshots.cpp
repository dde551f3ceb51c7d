// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the main window in keys and C clefs into PNG files for the
// documentation:
//   key_screenshots <folder>
// writes key-g.png, key-f.png, key-csharp.png, key-cflat.png (the grand
// staff), alto-d.png and tenor-d.png (D major); with QT_SCALE_FACTOR=2,
// the same names with "@2x".
#include <QApplication>
#include <QDir>
#include <random>

#include "driver.h"
#include "fonts.h"
#include "frmhuvud.h"
#include "screenshottool.h"

namespace {

// Always the same notes, so that the pictures only change when the program does.
RandomSource fixedRandom() {
    auto engine = std::make_shared<std::mt19937>(1404);
    return [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
}

bool save(QWidget& form, const QDir& folder, const QString& name) {
    const QPixmap picture = form.grab();
    const QString suffix =
        picture.devicePixelRatio() > 1 ? QStringLiteral("@2x.png") : QStringLiteral(".png");
    return savePicture(picture, folder.filePath(name + suffix));
}

}  // namespace

int main(int argc, char** argv) {
    drawOffscreenUnlessTold();
    QApplication app(argc, argv);
    substituteDesignedFonts();
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    FrmHuvud form(fixedRandom());
    form.show();
    // Accidentals beyond the key too, and a few notes answered.
    entry(form, "mnuFileForteckenKors")->trigger();
    entry(form, "mnuFileForteckenB")->trigger();
    const struct {
        const char* clef;
        const char* key;
        const char* name;
    } shots[] = {{"mnuFileClaveBoth", "mnuFileTonart1", "key-g"},
                 {"mnuFileClaveBoth", "mnuFileTonart8", "key-f"},
                 {"mnuFileClaveBoth", "mnuFileTonart7", "key-csharp"},
                 {"mnuFileClaveBoth", "mnuFileTonart14", "key-cflat"},
                 {"mnuFileClaveAlt", "mnuFileTonart2", "alto-d"},
                 {"mnuFileClaveTenor", "mnuFileTonart2", "tenor-d"}};
    bool saved = true;
    for (const auto& shot : shots) {
        entry(form, shot.clef)->trigger();
        entry(form, shot.key)->trigger();
        for (int k = 0; k < 3; ++k)
            answerAs(form, k != 1);
        saved &= save(form, folder, QString::fromLatin1(shot.name));
    }
    return saved ? 0 : 1;
}
