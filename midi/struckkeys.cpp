// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "struckkeys.h"

bool StruckTogether::answers(double now) {
    if (m_groupStart && now - *m_groupStart <= StruckTogetherSeconds)
        return false;
    m_groupStart = now;
    return true;
}
