// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QFont>
#include <QScreen>

#include "chordviewer.h"
#include "commandline.h"
#include "companionrules.h"
#include "firstframe.h"
#include "fonts.h"
#include "frmhuvud.h"
#include "instruments.h"
#include "kwindow.h"
#include "language.h"
#include "microphoneanswers.h"
#include "midianswers.h"
#include "midiinput.h"
#include "savedprogress.h"
#include "singleinstance.h"
#include "soundwiring.h"
#include "statisticsviewer.h"
#include "version.h"
#include "windowshell.h"
#include "wiring.h"

namespace {

// The program places and slides its own windows, which a Wayland client may
// not do: there it runs on XWayland unless the user chose a platform.
void preferX11OnWayland() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace

int main(int argc, char** argv) {
    preferX11OnWayland();
    // --version, --help and a display missing or not answering are answered
    // before any window is made, so they need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLineRequest request = commandLineRequest(arguments);
    const DisplayTrouble trouble = request == CommandLineRequest::Run
                                       ? displayTrouble(arguments, currentDisplayEnvironment())
                                       : DisplayTrouble{};
    if (request != CommandLineRequest::Run || trouble.kind != DisplayTrouble::Kind::None) {
        QCoreApplication core(argc, argv);
        installTranslations(userLanguage());
        return answerWithoutWindows(request, trouble);
    }

    QApplication app(argc, argv);
    installTranslations(userLanguage());
    if (onWayland())
        tellWaylandPlacement();
    app.setApplicationName(QStringLiteral("klangvik"));
    app.setApplicationVersion(versionText());
    // A hidden main window is still open: only the exit command ends the program.
    app.setQuitOnLastWindowClosed(false);
    substituteDesignedFonts();

    // Seeds the random notes from the time of day.
    FrmHuvud frmHuvud(clockSeededRandom());
    Instruments instruments(frmHuvud);
    ChordViewer chordViewer(frmHuvud);
    WindowShell shell(frmHuvud);
    // A start while the program runs brings the running copy to the front.
    const SingleInstance onlyCopy([&shell] { shell.bringToFront(); });
    if (onlyCopy.handedOver())
        return 0;
    StatisticsViewer statistics(frmHuvud);
    shell.addCompanion(instruments.piano(), keyboardRule(frmHuvud.options()));
    shell.addCompanion(chordViewer, chordViewerRule(frmHuvud.options()));
    shell.addCompanion(statistics, statisticsRule(frmHuvud.options()));
    SavedProgress savedProgress(frmHuvud);
    SoundWiring soundWiring(frmHuvud);
    MidiInput midiInput;
    MidiAnswers midiAnswers(midiInput, frmHuvud, instruments, shell);
    MicrophoneAnswers microphoneAnswers(frmHuvud, instruments, shell);
    wireProgram({frmHuvud, instruments, chordViewer, statistics, shell, savedProgress, soundWiring,
                 midiInput, midiAnswers, microphoneAnswers});

    savedProgress.restoreChoices();
    shell.startOpening();
    shell.TrayIconAdd();
    chordViewer.checkChordFileAtStartup();
    frmHuvud.NewExercise();

    frmHuvud.show();
    // The MIDI keyboards and the saved answers are looked for once the
    // program is on screen.
    afterFirstFrame(frmHuvud, [&midiInput, &savedProgress] {
        midiInput.start();
        savedProgress.loadSaved();
    });
    return app.exec();
}
