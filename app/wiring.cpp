// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wiring.h"

#include "chordviewer.h"
#include "frmhuvud.h"
#include "instruments.h"
#include "midianswers.h"
#include "midiinput.h"
#include "savedprogress.h"
#include "soundwiring.h"
#include "statisticsviewer.h"
#include "windowshell.h"

namespace {

// A companion window opens above the main window while its option wants it.
void openWhileWanted(Options& options, void (Options::*wantedChanged)(bool),
                     CompanionSlot& companion) {
    QObject::connect(&options, wantedChanged, &companion, [&companion](bool wanted) {
        wanted ? companion.open(true) : companion.close();
    });
}

// The menu keys and F1 in a companion window do what they do in the main window.
void takeWindowKeys(FrmHuvud& main, CompanionSlot& companion) {
    companion.onLoad([&main, &companion] {
        CompanionFrame* frame = companion.window();
        QObject::connect(frame, &CompanionFrame::menuRequested, &main,
                         &FrmHuvud::popUpMenuAtButton);
        QObject::connect(frame, &CompanionFrame::aboutRequested, &main.menu(),
                         &MainMenu::triggerAbout);
    });
}

}  // namespace

void wireProgram(const Program& p) {
    wireInstruments(p.main, p.instruments);
    wireChordViewer(p.main, p.chords);
    wireStatistics(p.main, p.statistics);
    wireShell(p.main, p.shell);
    wireSavedProgress(p.main, p.savedProgress, p.statistics);
    wireSound(p.main, p.instruments, p.chords, p.sound);
    wireMidi(p.main, p.midiInput, p.midiAnswers);
    wireMidiSound(p.midiAnswers, p.sound);
}

void wireInstruments(FrmHuvud& main, Instruments& instruments) {
    Options& options = main.options();
    QObject::connect(&options, &Options::instrumentChosen, &instruments.piano(),
                     [&options, &instruments](Instrument previous) {
                         instruments.showKeyboardFor(options.instrument(), previous);
                     });
    GuitarNeck& neck = instruments.neck();
    QObject::connect(&main, &FrmHuvud::neckMouseMoved, &neck, &GuitarNeck::picGitarr_MouseMove);
    QObject::connect(&main, &FrmHuvud::neckMouseReleased, &neck, &GuitarNeck::picGitarr_MouseUp);
    takeWindowKeys(main, instruments.piano());
}

void wireChordViewer(FrmHuvud& main, ChordViewer& chords) {
    openWhileWanted(main.options(), &Options::chordViewerWantedChanged, chords);
    takeWindowKeys(main, chords);
}

void wireStatistics(FrmHuvud& main, StatisticsViewer& statistics) {
    openWhileWanted(main.options(), &Options::statisticsWantedChanged, statistics);
    takeWindowKeys(main, statistics);
    QObject::connect(&main.round(), &Round::answerRecorded, &statistics,
                     &StatisticsViewer::answered);
}

void wireShell(FrmHuvud& main, WindowShell& shell) {
    MainMenu& menu = main.menu();
    // Whether hiding is possible is decided as the menu opens.
    QObject::connect(&menu, &MainMenu::opening, &shell,
                     [&menu, &shell] { menu.setHideAllowed(shell.mayHide()); });
    QObject::connect(&menu, &MainMenu::hideChosen, &shell, &WindowShell::mnuFileHide_Click);
    QObject::connect(&menu, &MainMenu::exitChosen, &shell, &WindowShell::mnuFileExit_Click);
    QObject::connect(&menu, &MainMenu::aboutChosen, &shell, &WindowShell::mnuHelpAbout_Click);
}

void wireSavedProgress(FrmHuvud& main, SavedProgress& saved, StatisticsViewer& statistics) {
    Options& options = main.options();
    QObject::connect(&options, &Options::savingWantedChanged, &saved, &SavedProgress::savingWanted);
    QObject::connect(&options, &Options::weakNotesWantedChanged, &saved,
                     &SavedProgress::weakNotesWanted);
    QObject::connect(&main.round(), &Round::answerRecorded, &saved, &SavedProgress::answered);
    QObject::connect(&options, &Options::instrumentChosen, &saved, &SavedProgress::saveChoices);
    QObject::connect(&options, &Options::clefChosen, &saved, &SavedProgress::saveChoices);
    QObject::connect(&options, &Options::signsChanged, &saved, &SavedProgress::saveChoices);
    QObject::connect(&options, &Options::keyChosen, &saved, &SavedProgress::saveChoices);
    QObject::connect(&options, &Options::bandsChanged, &saved, &SavedProgress::saveChoices);
    QObject::connect(&options, &Options::neckRotatedChanged, &saved, &SavedProgress::saveChoices);
    QObject::connect(&options, &Options::weakNotesWantedChanged, &saved,
                     &SavedProgress::saveChoices);
    QObject::connect(
        &saved, &SavedProgress::earlierAnswersRead, &statistics,
        [&statistics](const std::vector<AnswerRecord>& records) { statistics.addSaved(records); });
}

void wireSound(FrmHuvud& main, Instruments& instruments, ChordViewer& chords, SoundWiring& sound) {
    QObject::connect(&main.options(), &Options::soundWantedChanged, &sound,
                     &SoundWiring::soundWanted);
    // The keyboard window and the chord viewer are loaded afresh at every opening.
    PianoKeyboard& piano = instruments.piano();
    piano.onLoad([&piano, &sound] {
        QObject::connect(piano.frmKlavier(), &FrmKlavier::keyPushed, &sound,
                         &SoundWiring::pianoPress);
        QObject::connect(piano.frmKlavier(), &FrmKlavier::keyReleased, &sound,
                         &SoundWiring::pianoRelease);
    });
    chords.onLoad([&chords, &sound] {
        QObject::connect(chords.frmAckord(), &FrmAckord::diagramClicked, &sound,
                         &SoundWiring::strum);
    });
    QObject::connect(&instruments.neck(), &GuitarNeck::fretPlayed, &sound, &SoundWiring::pluck);
    QObject::connect(&instruments.noteNames(), &NoteNameEntry::answered, &sound,
                     &SoundWiring::pianoTap);
}

void wireMidi(FrmHuvud& main, MidiInput& input, MidiAnswers& answers) {
    QObject::connect(&input, &MidiInput::notePressed, &answers, &MidiAnswers::notePressed);
    QObject::connect(&input, &MidiInput::noteReleased, &answers, &MidiAnswers::noteReleased);
    QObject::connect(&main.options(), &Options::instrumentChosen, &answers,
                     &MidiAnswers::releaseAllHeld);
    QObject::connect(&main.menu(), &MainMenu::hideChosen, &answers, &MidiAnswers::releaseAllHeld);
    main.installEventFilter(&answers);
}

void wireMidiSound(MidiAnswers& answers, SoundWiring& sound) {
    QObject::connect(&answers, &MidiAnswers::pianoKeyHeld, &sound,
                     [&sound](PitchCode key, bool held) {
                         held ? sound.pianoPress(key) : sound.pianoRelease(key);
                     });
}
