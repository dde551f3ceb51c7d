// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the main window in each instrument mode, the piano mode with its
// keyboard window hanging below it, into PNG files for the documentation:
//   instrument_screenshots <folder>
// writes piano.png, guitar-0.png, guitar-1.png, notnamn.png and chords.png
// (the chord viewer showing a chord) there, in device pixels: with
// QT_SCALE_FACTOR set, as a screen of that scale shows them.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPainter>
#include <QTest>
#include <random>

#include "apppath.h"
#include "chordfile.h"
#include "driver.h"
#include "fonts.h"
#include "frmackord.h"
#include "frmhuvud.h"
#include "instruments.h"
#include "screenshottool.h"
#include "wiring.h"

namespace {

// Always the same notes, so that the pictures only change when the program does.
RandomSource fixedRandom() {
    auto engine = std::make_shared<std::mt19937>(1404);
    return [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
}

// The pitch code of the first key that does not sound the note being asked.
PitchCode wrongPitch(const FrmHuvud& form) {
    return form.currentPitch() == 14 ? 15 : 14;
}

QImage onDesktop(QSize size, const std::vector<std::pair<QWidget*, QPoint>>& windows) {
    const qreal scale = qApp->devicePixelRatio();
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(QColor(52, 58, 70));
    QPainter painter(&image);
    for (auto [window, at] : windows)
        painter.drawPixmap(at, window->grab());
    return image;
}

bool save(const QImage& image, const QDir& folder, const QString& name) {
    return savePicture(image, folder.filePath(name));
}

}  // namespace

int main(int argc, char** argv) {
    drawOffscreenUnlessTold();
    QApplication app(argc, argv);
    substituteDesignedFonts();
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    FrmHuvud form(fixedRandom());
    qint64 now = 0;  // ms
    Instruments instruments(form, [&now] { return now; });
    wireInstruments(form, instruments);
    form.setLeft(200 * TwipsPerPixel);
    form.setTop(100 * TwipsPerPixel);
    form.setHeight(3840);  // as the opening leaves it
    form.show();
    const int margin = 12;
    bool saved = true;

    // Piano: two right answers and a miss, the right key in its first red flash.
    entry(form, "mnuFileInsPiano")->trigger();
    FrmKlavier* piano = instruments.piano().frmKlavier();
    while (piano->isOpening())
        piano->TimerLoad_Timer();
    auto pressKey = [&](PitchCode code) {
        const auto key = keyOfPitch(code);
        QTest::mouseClick(key->black ? piano->svart[key->index] : piano->vit[key->index],
                          Qt::LeftButton);
    };
    pressKey(form.currentPitch());
    pressKey(form.currentPitch());
    pressKey(wrongPitch(form));
    now += 100;
    if (piano->blinkingKey()->isBlack())
        piano->TimerFelBlinkS_Timer();
    else
        piano->TimerFelBlinkV_Timer();
    const QSize pianoSize = piano->size();
    saved &= save(
        onDesktop({pianoSize.width() + 2 * margin, form.height() + pianoSize.height() + 2 * margin},
                  {{&form, QPoint(margin + (pianoSize.width() - form.width()) / 2, margin)},
                   {piano, QPoint(margin, margin + form.height())}}),
        folder, QStringLiteral("piano.png"));

    // Guitar, both ways round: a few answers on the neck.
    const QSize mainShot = form.size() + QSize(2 * margin, 2 * margin);
    entry(form, "mnuFileInsGitarr")->trigger();
    for (bool turned : {false, true}) {
        if (turned)
            entry(form, "mnuFileRotateGitarr")->trigger();
        form.NewExercise();
        for (int k = 0; k < 3; ++k)
            answerAs(form, k != 1);
        saved &= save(onDesktop(mainShot, {{&form, QPoint(margin, margin)}}), folder,
                      turned ? QStringLiteral("guitar-0.png") : QStringLiteral("guitar-1.png"));
    }

    // Note names: two right letters, then a wrong one with its verdict.
    entry(form, "mnuFileInsNotnamn")->trigger();
    QTest::keyClick(noteNameBoxOf(form), NoteLetter(form.currentPitch()).at(0).toLatin1());
    QTest::keyClick(noteNameBoxOf(form), NoteLetter(form.currentPitch()).at(0).toLatin1());
    QTest::keyClick(noteNameBoxOf(form), NoteLetter(form.currentPitch()) == u"A" ? 'G' : 'A');
    saved &= save(onDesktop(mainShot, {{&form, QPoint(margin, margin)}}), folder,
                  QStringLiteral("notnamn.png"));

    // The chord viewer open beside the main window, a chord chosen.
    FrmAckord viewer(AppFilePath(modAckord::ChordFileName));
    viewer.Form_Load(form);
    while (viewer.isOpening())
        viewer.TimerLoad_Timer();
    viewer.cmbAckord->setCurrentIndex(1);
    viewer.cmbAckord_Click();
    saved &= save(onDesktop(viewer.size() + QSize(2 * margin, 2 * margin),
                            {{&viewer, QPoint(margin, margin)}}),
                  folder, QStringLiteral("chords.png"));

    return saved ? 0 : 1;
}
