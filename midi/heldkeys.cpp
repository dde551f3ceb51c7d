// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heldkeys.h"

void HeldKeys::press(const std::string& inlet, int note) {
    // The inlet's set is made on its first press. Pressing a key already held there changes
    // nothing, so one release lets it go.
    m_held[inlet].insert(note);
}

bool HeldKeys::release(const std::string& inlet, int note) {
    const auto held = m_held.find(inlet);
    return held != m_held.end() && held->second.erase(note) > 0;
}

std::vector<int> HeldKeys::releaseFrom(const std::vector<std::string>& inlets) {
    std::set<int> notes;
    for (const std::string& inlet : inlets) {
        if (const auto held = m_held.find(inlet); held != m_held.end()) {
            // merge moves the notes into one sorted set, which drops repeats, so a note held
            // through two inlets is returned once. The emptied inlet is then erased.
            notes.merge(held->second);
            m_held.erase(held);
        }
    }
    return {notes.begin(), notes.end()};
}

std::vector<int> HeldKeys::releaseAll() {
    // The names are gathered first, since releaseFrom erases entries of m_held.
    std::vector<std::string> inlets;
    for (const auto& held : m_held)
        inlets.push_back(held.first);
    return releaseFrom(inlets);
}
