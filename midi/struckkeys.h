// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

// Keys struck together, as in a chord or by a hand coming to rest on the
// keyboard, give one answer: a key that goes down within StruckTogetherMs of
// the first key of its group joins the group and answers nothing; the first
// key answers for them all. A key after that starts a new group.
inline constexpr std::int64_t StruckTogetherMs = 30;
class StruckTogether {
public:
    // A key goes down at nowMs (in milliseconds from any start); true when
    // it answers.
    bool answers(std::int64_t nowMs);

private:
    std::optional<std::int64_t> m_groupStart;
};
