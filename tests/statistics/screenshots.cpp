// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the statistics window into PNG files for the documentation:
//   statistics_screenshots <folder>
// writes statistics.png (a learner's figures) and statistics-empty.png there.
// With --show it shows the learner's window on the screen instead, until it
// is closed: for a look at it, or for a screen reader.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>

#include "fonts.h"
#include "frmstatistik.h"
#include "learner.h"
#include "screenshottool.h"

namespace {

bool save(QWidget& window, const QDir& folder, const QString& name) {
    return savePicture(window.grab(), folder.filePath(name));
}

}  // namespace

int main(int argc, char** argv) {
    drawOffscreenUnlessTold();
    QApplication app(argc, argv);
    substituteDesignedFonts();
    const QString argument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool show = argument == QStringLiteral("--show");
    const QDir folder(argument.isEmpty() || show ? QDir::currentPath() : argument);

    Statistics empty;
    FrmStatistik emptyWindow(empty);
    emptyWindow.setWidth(StatisticsOpenWidth);

    Statistics statistics;
    statistics.add(learnerAnswers(14));
    FrmStatistik window(statistics);
    window.setWidth(StatisticsOpenWidth);
    if (show) {
        window.setHeight(FrmStatistik::DesignedSize.height() * TwipsPerPixel);
        window.showOwnedBy(nullptr);
        QObject::connect(&window, &FrmStatistik::closeRequested, &app, &QApplication::quit);
        return app.exec();
    }
    // The pointer rests on a weak note low in the bass.
    const QPointF at = heatNoteRect(*placeOf(5, Sign::None)).center();  // A2
    QMouseEvent move(QEvent::MouseMove, at, window.picNoter->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.picNoter, &move);
    return save(window, folder, QStringLiteral("statistics.png")) &&
                   save(emptyWindow, folder, QStringLiteral("statistics-empty.png"))
               ? 0
               : 1;
}
