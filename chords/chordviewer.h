// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "apppath.h"
#include "chordfile.h"
#include "companion.h"
#include "frmackord.h"

class FrmHuvud;

// Opens and closes the chord viewer as the main window's option
// "Ackord&visaren" wants it: the mark is set while the viewer is wanted on
// the screen.
class ChordViewer : public CompanionSlot {
public:
    ChordViewer(FrmHuvud& main, QString chordFilePath = AppFilePath(modAckord::ChordFileName));

    FrmAckord* frmAckord() const { return static_cast<FrmAckord*>(window()); }

    // Run once at startup: without a chord file the command stays disabled.
    void checkChordFileAtStartup();

    // The command chosen: the viewer wanted, or no longer.
    void mnuFileShowackord_Click();

protected:
    void closeRequested() override;

private:
    FrmHuvud& m_main;
    QString m_chordFilePath;
};
