// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The windows are designed in fonts of another system; this puts in their
// metric-compatible free counterparts. Call once, after the application is made.
void substituteDesignedFonts();
