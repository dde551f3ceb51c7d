// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instruments.h"

#include "frmhuvud.h"

Instruments::Instruments(FrmHuvud& main, Clock clock)
    : m_main(main), m_piano(main, std::move(clock)), m_noteNames(main), m_neck(main) {
    FrmHuvud::onChosen(m_main.mnuFileInsPiano, [this] { choose(Instrument::Piano); });
    FrmHuvud::onChosen(m_main.mnuFileInsGitarr, [this] { choose(Instrument::Guitar); });
    FrmHuvud::onChosen(m_main.mnuFileInsNotnamn, [this] { choose(Instrument::NoteNames); });
}

// The keyboard window goes and comes with "&Piano"; chosen again, it stays.
void Instruments::choose(Instrument instrument) {
    if (instrument == Instrument::Piano)
        m_piano.open(true);
    else if (m_main.instrument() == Instrument::Piano)
        m_piano.close();
    m_main.arrangeFor(instrument);
}
