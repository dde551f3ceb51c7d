// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <initializer_list>

class ChordViewer;
class CompanionSlot;
class FrmHuvud;
class Instruments;
class MidiAnswers;
class MicrophoneAnswers;
class MidiInput;
class SavedProgress;
class SoundWiring;
class StatisticsViewer;
class WindowShell;

// How the parts of the program hang together: every connection between
// them is made here and nowhere else. Each part's constructor takes what it
// needs and connects only its own members. main.cpp wires the whole
// program; a test that builds a few parts wires those.

// The parts main.cpp makes, each living as long as the program.
struct Program {
    FrmHuvud& main;
    Instruments& instruments;
    ChordViewer& chords;
    StatisticsViewer& statistics;
    WindowShell& shell;
    SavedProgress& savedProgress;
    SoundWiring& sound;
    MidiInput& midiInput;
    MidiAnswers& midiAnswers;
    MicrophoneAnswers& microphoneAnswers;
};
void wireProgram(const Program& program);

// The sections of wireProgram, in its order.

// The instrument chosen brings or takes the keyboard window; the mouse over
// the neck pictures plays the neck. In each companion window (here the
// keyboard window) the menu keys and F1 do what they do in the main window.
void wireInstruments(FrmHuvud& main, Instruments& instruments);
// The chord viewer and the statistics window open and close as their
// options want them and take the window keys; the statistics count every
// answer. The statistics window wanted while it may not open yet (before
// the main window's opening ends) is left to the shell, which opens it after
// the keyboard window, so that it finds that place taken.
void wireChordViewer(FrmHuvud& main, ChordViewer& chords);
void wireStatistics(
    FrmHuvud& main, StatisticsViewer& statistics,
    const std::function<bool()>& mayOpen = [] { return true; });
// F6 goes from the main window through the companions in the order given
// (the keyboard window, the statistics window, the chord viewer) and back.
void wireWindowRing(FrmHuvud& main, std::initializer_list<CompanionSlot*> companions);
// The menu's commands that are not choices: hide, exit, About.
void wireShell(FrmHuvud& main, WindowShell& shell);
// Saving and weak notes as their options want them; every answer and every
// choice of the drill kept while saving is on; the answers saved in earlier
// runs counted in the statistics.
void wireSavedProgress(FrmHuvud& main, SavedProgress& saved, StatisticsViewer& statistics);
// "&Ljud", and what each instrument and the chord viewer sound.
void wireSound(FrmHuvud& main, Instruments& instruments, ChordViewer& chords, SoundWiring& sound);
// The MIDI keyboard's keys as answers; held keys let go when the instrument
// changes, the program hides or a box opens.
void wireMidi(FrmHuvud& main, MidiInput& input, MidiAnswers& answers);
// Keys held on the MIDI keyboard sound as the piano's.
void wireMidiSound(MidiAnswers& answers, SoundWiring& sound);
// "&Mikrofon", the notes it hears as answers and its level in the main
// window; the key shown pressed comes up when the instrument changes, the
// program hides or a box opens; the program's own notes are not answers.
void wireMicrophone(FrmHuvud& main, MicrophoneAnswers& answers, SoundWiring& sound);
