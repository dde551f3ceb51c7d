// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chordviewer.h"

#include "frmhuvud.h"

ChordViewer::ChordViewer(FrmHuvud& main, QString chordFilePath)
    : CompanionSlot(main,
                    [&main, chordFilePath](QWidget* owner) {
                        auto* viewer = new FrmAckord(chordFilePath);
                        viewer->Form_Load(main, owner);
                        return viewer;
                    }),
      m_main(main),
      m_chordFilePath(std::move(chordFilePath)) {}

void ChordViewer::checkChordFileAtStartup() {
    if (!modAckord::chordFileExists(m_chordFilePath))
        m_main.menu().setChordViewerAvailable(false);
}

// Closed by the window manager, the viewer closes as the command would.
void ChordViewer::closeRequested() {
    m_main.options().setChordViewerWanted(false);
    m_main.takeKeyboardFocus();
}

// Chosen again while the viewer closes, the command reopens it, so the mark
// and the window never disagree.
void ChordViewer::mnuFileShowackord_Click() {
    m_main.options().setChordViewerWanted(!m_main.options().chordViewerWanted());
}
