#pragma once

#include <QString>
#include <optional>

#include "pitch.h"

// The character a key press types into the note-name box, if any. Enter,
// Escape and Backspace count as characters; Tab and Backtab move the focus,
// and Delete, modifiers, arrows and function keys type nothing.
std::optional<QString> typedCharacter(int key, const QString& text);

// One typed answer judged against the note being asked.
struct NoteNameVerdict {
    QString shown;  // what the box holds: the character, upper-cased
    bool correct;
    QString caption;  // the label's verdict
};
NoteNameVerdict judgeNoteName(const QString& typed, PitchCode asked);
