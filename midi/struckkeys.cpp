// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "struckkeys.h"

bool StruckTogether::answers(std::int64_t nowMs) {
    // The group window runs from the group's first key and is never pushed on by keys that join
    // it. Keys at 0, 30 and 31 ms give: answers, joins, answers.
    if (m_groupStart && nowMs - *m_groupStart <= StruckTogetherMs)
        return false;
    m_groupStart = nowMs;
    return true;
}
