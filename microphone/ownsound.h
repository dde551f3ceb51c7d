// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <map>

// The notes the program itself sounds, so that the microphone, hearing them
// back through the loudspeakers, does not take them for notes played: a
// note is the program's own while it sounds and while it rings out after,
// and so are its octaves, which a listener may hear in its place.
class OwnSound {
public:
    // Long enough for the piano's release and a guitar string's ring after
    // its note-off, with the way out through the loudspeakers and back in
    // through the microphone.
    static constexpr qint64 RingMs = 1500;

    // A note-on or note-off the program sent, at `ms`.
    void sent(int midiNote, bool on, qint64 ms);
    // Whether a note heard at `ms` may be the program's own.
    bool isOwn(int midiNote, qint64 ms) const;

private:
    // For each note sent: how many of it sound, and when the last one ended.
    struct Note {
        int sounding = 0;
        qint64 endedAt = 0;
    };
    std::map<int, Note> m_notes;
};
