#include <QApplication>
#include <QFont>
#include <QScreen>

#include "frmhuvud.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("MS Serif", "Liberation Serif");
    QFont::insertSubstitution("Courier", "Liberation Mono");

    FrmHuvud frmHuvud(clockSeededRandom());
    frmHuvud.picTitle->setToolTip(FrmHuvud::TitleText);
    frmHuvud.NewExercise();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    frmHuvud.move(screen.center() - QPoint(220, 127));
    frmHuvud.show();
    return app.exec();
}
