// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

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
