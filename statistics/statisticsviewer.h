// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <span>

#include "companion.h"
#include "frmstatistik.h"
#include "statistics.h"

class FrmHuvud;

// Keeps the figures of every answer and shows them in the statistics window
// while "S&tatistik" is checked. The window is built when it is first
// opened and unloaded when it closes; the figures stay.
class StatisticsViewer : public CompanionSlot {
public:
    explicit StatisticsViewer(FrmHuvud& main);

    FrmStatistik* frmStatistik() const { return static_cast<FrmStatistik*>(window()); }
    const Statistics& statistics() const { return m_statistics; }
    // Answers saved in earlier runs, shown with this run's.
    void addSaved(std::span<const AnswerRecord> records);
    // An answer of this run.
    void answered(const AnswerRecord& record);

protected:
    // Closed by the window manager or Escape, the window closes as the
    // command would, and the keys go back to the main window.
    void closeRequested() override;

private:
    FrmHuvud& m_main;
    Statistics m_statistics;
};
