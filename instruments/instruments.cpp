// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instruments.h"

#include "frmhuvud.h"

Instruments::Instruments(FrmHuvud& main, MsClock clock)
    : m_main(main),
      m_piano(main, std::move(clock)),
      m_noteNames(main),
      m_neck(main),
      m_keys(main, m_piano, m_neck) {
    // The key handling is tied to the piano window's frmKlavier() in the callback given to onLoad,
    // not directly in the constructor.
    m_piano.onLoad([this] { m_keys.listenTo(m_piano.frmKlavier()); });
}

void Instruments::choose(Instrument instrument) {
    m_main.options().chooseInstrument(instrument);
}

void Instruments::showKeyboardFor(Instrument chosen, Instrument previous) {
    // Piano chosen opens the window, even when it was already chosen; leaving piano closes it; a
    // change between the other two instruments leaves it alone.
    if (chosen == Instrument::Piano)
        m_piano.open(true);
    else if (previous == Instrument::Piano)
        m_piano.close();
}
