// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statisticsviewer.h"

#include "frmhuvud.h"

StatisticsViewer::StatisticsViewer(FrmHuvud& main)
    : CompanionSlot(
          main,
          [this, &main](QWidget* owner) {
              auto* window = new FrmStatistik(m_statistics);
              window->Form_Load(main, owner);
              return window;
          },
          // A window of figures, not part of the drill: a click on
          // the main window brings that in front of it.
          Owning::Never),
      m_main(main) {}

void StatisticsViewer::addSaved(std::span<const AnswerRecord> records) {
    m_statistics.addEarlier(records);
    if (FrmStatistik* window = frmStatistik())
        window->refresh();
}

void StatisticsViewer::closeRequested() {
    m_main.options().setStatisticsWanted(false);
    m_main.takeKeyboardFocus();
}

void StatisticsViewer::answered(const AnswerRecord& record) {
    m_statistics.add(record);
    if (FrmStatistik* window = frmStatistik())
        window->refresh();
}
