// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The instrument that judges the answers.
enum class AnswerInstrument { Piano, Guitar, NoteNames };

// What the main window is doing when a MIDI key goes down.
struct MainWindowState {
    bool opened = false;  // its opening animation has ended
    bool hidden = false;
    bool sliding = false;
    bool closing = false;
};

// A MIDI key answers like a click on the piano or the guitar neck: only while
// the main window stands open and still, and no box waits for the user. With
// note names the answer is a typed letter, so a MIDI key gives none.
bool midiPressAnswers(AnswerInstrument instrument, MainWindowState window, bool modalBoxOpen);
