// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// The keys held down on the MIDI keyboards, by the way each came in (an
// inlet: one connection of the program's). When an inlet loses its keyboard
// or its server, the releases of its keys will never come, so they are let go
// here instead.
class HeldKeys {
public:
    void press(const std::string& inlet, int note);
    // True when the key was held there. A release of a key not held, such as
    // the late release of one already let go, is none.
    bool release(const std::string& inlet, int note);

    // Lets go of every key held through these inlets, or through any; returns
    // the notes let go, each once, from the lowest.
    std::vector<int> releaseFrom(const std::vector<std::string>& inlets);
    std::vector<int> releaseAll();

private:
    std::map<std::string, std::set<int>> m_held;
};
