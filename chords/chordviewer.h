// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "apppath.h"
#include "chordfile.h"
#include "companion.h"
#include "frmackord.h"

class FrmHuvud;

// Opens and closes the chord viewer for the main window's command
// "Ackord&visaren" and keeps the command's check mark in agreement with it:
// the mark is set while the viewer is wanted on the screen.
class ChordViewer : public CompanionSlot {
public:
    ChordViewer(FrmHuvud& main, QString chordFilePath = AppFilePath(modAckord::ChordFileName));

    FrmAckord* frmAckord() const { return static_cast<FrmAckord*>(window()); }

    // Run once at startup: without a chord file the command stays disabled.
    void checkChordFileAtStartup();

    // The command chosen, its check mark still as it stood.
    void mnuFileShowackord_Click();

protected:
    void closeRequested() override;

private:
    FrmHuvud& m_main;
    QString m_chordFilePath;
};
