// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// libjack and libasound print every message of theirs to stderr; the program
// reports failures in its own words. Silences both where they are loaded.
void silenceJackAndAlsa();
