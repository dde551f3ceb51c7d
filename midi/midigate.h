// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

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

// Keys struck together, as in a chord or by a hand coming to rest on the
// keyboard, give one answer: a key that goes down within StruckTogetherSeconds
// of the first key of its group joins the group and answers nothing; the
// first key answers for them all. A key after that starts a new group.
inline constexpr double StruckTogetherSeconds = 0.030;
class StruckTogether {
public:
    // A key goes down at now (in seconds from any start); true when it answers.
    bool answers(double now);

private:
    std::optional<double> m_groupStart;
};
