// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wiring.h"

#include <functional>

#include "chordviewer.h"
#include "frmhuvud.h"
#include "instruments.h"
#include "microphoneanswers.h"
#include "midianswers.h"
#include "midiinput.h"
#include "savedprogress.h"
#include "soundwiring.h"
#include "statisticsviewer.h"
#include "windowring.h"
#include "windowshell.h"

namespace {

// A companion window opens above the main window while its option wants it,
// once it may: one that waits for the main window's opening is opened by the
// shell when that ends.
void openWhileWanted(
    Options& options, void (Options::*wantedChanged)(bool), CompanionSlot& companion,
    const std::function<bool()>& mayOpen = [] { return true; }) {
    // The lambda keeps its own copy of mayOpen, so a default built for one call outlives that
    // call. Because the companion is the context object, the connection is dropped when the
    // companion is destroyed.
    QObject::connect(&options, wantedChanged, &companion, [&companion, mayOpen](bool wanted) {
        // Turning the option off always closes the companion. Turning it on opens the companion
        // only while mayOpen allows; otherwise nothing happens here and the opening is left to the
        // shell.
        if (!wanted)
            companion.close();
        else if (mayOpen())
            companion.open(true);
    });
}

// The menu keys and F1 in a companion window do what they do in the main window.
void takeWindowKeys(FrmHuvud& main, CompanionSlot& companion) {
    // The connections are made inside onLoad so that each freshly loaded window gets its own. A
    // window loaded again would otherwise answer neither the menu keys nor F1.
    companion.onLoad([&main, &companion] {
        CompanionFrame* frame = companion.window();
        QObject::connect(frame, &CompanionFrame::menuRequested, &main,
                         &FrmHuvud::popUpMenuAtButton);
        QObject::connect(frame, &CompanionFrame::aboutRequested, &main.menu(),
                         &MainMenu::triggerAbout);
    });
}

}  // namespace

// The sections run in the order the header lists them. The shell's hasOpened becomes the
// statistics window's mayOpen, so a statistics window wanted during startup waits for the main
// window's opening to end.
void wireProgram(const Program& p) {
    wireInstruments(p.main, p.instruments);
    wireChordViewer(p.main, p.chords);
    // The shell is held by reference inside a stored connection; this relies on every part of
    // Program living as long as the program.
    wireStatistics(p.main, p.statistics, [&shell = p.shell] { return shell.hasOpened(); });
    // The order of this list is the order in which F6 visits the companions after the main window.
    wireWindowRing(p.main, {&p.instruments.piano(), &p.statistics, &p.chords});
    wireShell(p.main, p.shell);
    wireSavedProgress(p.main, p.savedProgress, p.statistics);
    wireSound(p.main, p.instruments, p.chords, p.sound);
    wireMidi(p.main, p.midiInput, p.midiAnswers);
    wireMidiSound(p.midiAnswers, p.sound);
    wireMicrophone(p.main, p.microphoneAnswers, p.sound);
}

// The keyboard window is the only companion among the instruments that takes the window keys.
void wireInstruments(FrmHuvud& main, Instruments& instruments) {
    Options& options = main.options();
    // The handler reads the newly chosen instrument from the options and passes the one the signal
    // carries as the previous instrument.
    QObject::connect(&options, &Options::instrumentChosen, &instruments.piano(),
                     [&options, &instruments](Instrument previous) {
                         instruments.showKeyboardFor(options.instrument(), previous);
                     });
    GuitarNeck& neck = instruments.neck();
    // The main window forwards mouse moves and releases over the neck pictures to the neck,
    // keeping their old handler names.
    QObject::connect(&main, &FrmHuvud::neckMouseMoved, &neck, &GuitarNeck::picGitarr_MouseMove);
    QObject::connect(&main, &FrmHuvud::neckMouseReleased, &neck, &GuitarNeck::picGitarr_MouseUp);
    takeWindowKeys(main, instruments.piano());
}

void wireChordViewer(FrmHuvud& main, ChordViewer& chords) {
    // No mayOpen is given, so the chord viewer opens as soon as its option wants it.
    openWhileWanted(main.options(), &Options::chordViewerWantedChanged, chords);
    takeWindowKeys(main, chords);
}

void wireStatistics(FrmHuvud& main, StatisticsViewer& statistics,
                    const std::function<bool()>& mayOpen) {
    openWhileWanted(main.options(), &Options::statisticsWantedChanged, statistics, mayOpen);
    takeWindowKeys(main, statistics);
    // Only this run's answers arrive here; answers from earlier runs reach the statistics through
    // earlierAnswersRead in wireSavedProgress.
    QObject::connect(&main.round(), &Round::answerRecorded, &statistics,
                     &StatisticsViewer::answered);
}

void wireWindowRing(FrmHuvud& main, std::initializer_list<CompanionSlot*> companions) {
    // The ring is parented to the main window, so the raw pointer held by the lambdas below stays
    // valid for as long as the main window exists.
    auto* ring = new WindowRing(&main);
    // Each entry pairs a function that returns the window with one that gives it focus. The main
    // window is added first, so it begins the cycle.
    ring->add({[&main] { return &main; }, [&main] { main.takeKeyboardFocus(); }});
    QObject::connect(&main, &FrmHuvud::nextWindowRequested, ring,
                     [ring, &main] { ring->next(&main); });
    for (CompanionSlot* companion : companions) {
        // The window is looked up at each F6 press rather than once, because companions are loaded
        // afresh. A closing companion returns nullptr instead of its window.
        ring->add({[companion]() -> KWindow* {
                       return companion->isClosing() ? nullptr : companion->window();
                   },
                   [companion] { companion->window()->activateWindow(); }});
        // Each loaded frame sends F6 to the ring and names itself as the place to move on from.
        companion->onLoad([ring, companion] {
            CompanionFrame* frame = companion->window();
            QObject::connect(frame, &CompanionFrame::nextWindowRequested, ring,
                             [ring, frame] { ring->next(frame); });
        });
    }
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
    // Answers are handed on whether or not saving is on; SavedProgress decides whether to keep
    // them.
    QObject::connect(&main.round(), &Round::answerRecorded, &saved, &SavedProgress::answered);
    // These signals may carry arguments that saveChoices does not take; Qt allows a slot with
    // fewer arguments than the signal.
    QObject::connect(&options, &Options::instrumentChosen, &saved, &SavedProgress::saveChoices);
    QObject::connect(&options, &Options::clefChosen, &saved, &SavedProgress::saveChoices);
    QObject::connect(&options, &Options::signsChanged, &saved, &SavedProgress::saveChoices);
    QObject::connect(&options, &Options::keyChosen, &saved, &SavedProgress::saveChoices);
    QObject::connect(&options, &Options::bandsChanged, &saved, &SavedProgress::saveChoices);
    QObject::connect(&options, &Options::neckRotatedChanged, &saved, &SavedProgress::saveChoices);
    // This is the second connection to weakNotesWantedChanged. Qt calls directly connected slots
    // in the order they were connected, so weakNotesWanted runs before the choices are saved.
    QObject::connect(&options, &Options::weakNotesWantedChanged, &saved,
                     &SavedProgress::saveChoices);
    // Answers read from the history file are added to the statistics alongside this run's answers
    // from answerRecorded.
    QObject::connect(
        &saved, &SavedProgress::earlierAnswersRead, &statistics,
        [&statistics](const std::vector<AnswerRecord>& records) { statistics.addSaved(records); });
}

void wireSound(FrmHuvud& main, Instruments& instruments, ChordViewer& chords, SoundWiring& sound) {
    QObject::connect(&main.options(), &Options::soundWantedChanged, &sound,
                     &SoundWiring::soundWanted);
    // The keyboard window and the chord viewer are loaded afresh at every opening.
    PianoKeyboard& piano = instruments.piano();
    // The piano window is new at every opening, so frmKlavier is read inside the load callback to
    // connect the current window rather than an old one.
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
    // The neck and the note-name entry live as long as the instruments, so connecting them once is
    // enough.
    QObject::connect(&instruments.neck(), &GuitarNeck::fretPlayed, &sound, &SoundWiring::pluck);
    QObject::connect(&instruments.noteNames(), &NoteNameEntry::answered, &sound,
                     &SoundWiring::pianoTap);
}

void wireMidi(FrmHuvud& main, MidiInput& input, MidiAnswers& answers) {
    QObject::connect(&input, &MidiInput::notePressed, &answers, &MidiAnswers::notePressed);
    QObject::connect(&input, &MidiInput::noteReleased, &answers, &MidiAnswers::noteReleased);
    // Held MIDI keys are let go when the instrument changes or the program hides. MidiAnswers also
    // filters the main window's events.
    QObject::connect(&main.options(), &Options::instrumentChosen, &answers,
                     &MidiAnswers::releaseAllHeld);
    QObject::connect(&main.menu(), &MainMenu::hideChosen, &answers, &MidiAnswers::releaseAllHeld);
    main.installEventFilter(&answers);
}

void wireMidiSound(MidiAnswers& answers, SoundWiring& sound) {
    QObject::connect(&answers, &MidiAnswers::pianoKeyHeld, &sound,
                     [&sound](PitchCode key, bool held) {
                         // A held key sounds as a piano press, and its release as a piano release,
                         // just as a mouse press on the keyboard window would.
                         held ? sound.pianoPress(key) : sound.pianoRelease(key);
                     });
}

void wireMicrophone(FrmHuvud& main, MicrophoneAnswers& answers, SoundWiring& sound) {
    Options& options = main.options();
    QObject::connect(&options, &Options::microphoneWantedChanged, &answers,
                     &MicrophoneAnswers::microphoneWanted);
    QObject::connect(&answers.microphone(), &Microphone::levelChanged, &main,
                     &FrmHuvud::showMicrophoneLevel);
    QObject::connect(&options, &Options::instrumentChosen, &answers,
                     &MicrophoneAnswers::releaseHeld);
    QObject::connect(&main.menu(), &MainMenu::hideChosen, &answers,
                     &MicrophoneAnswers::releaseHeld);
    main.installEventFilter(&answers);
    // Each note the Sound sends is reported to the microphone answers, so the program's own notes
    // picked up by the microphone are not counted as answers.
    sound.sound().setNoteObserver(
        [&answers](const NoteEvent& event) { answers.ownNoteSent(event.note, event.on); });
}
