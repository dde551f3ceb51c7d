// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ownsound.h"

// An entry is made for a note on its first send. A note-off while none of that note sounds changes
// nothing, so the count never drops below zero.
void OwnSound::sent(int midiNote, bool on, qint64 ms) {
    Note& note = m_notes[midiNote];
    if (on) {
        ++note.sounding;
    } else if (note.sounding > 0) {
        --note.sounding;
        note.endedAt = ms;
    }
}

bool OwnSound::isOwn(int midiNote, qint64 ms) const {
    // Checks the note and the notes one octave below and above it. Example: 60 is heard at 2000
    // ms, and a 72 ended at 1000 ms; 1000 ms is under RingMs, so 60 counts as own.
    for (int octave : {-12, 0, 12}) {
        const auto found = m_notes.find(midiNote + octave);
        if (found != m_notes.end() &&
            (found->second.sounding > 0 || ms - found->second.endedAt < RingMs))
            return true;
    }
    return false;
}
