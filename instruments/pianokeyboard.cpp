#include "pianokeyboard.h"

#include <utility>

#include "frmhuvud.h"

PianoKeyboard::PianoKeyboard(FrmHuvud& main, Clock clock)
    : m_main(main), m_clock(std::move(clock)) {}

PianoKeyboard::~PianoKeyboard() {
    delete m_frmKlavier;
}

void PianoKeyboard::open(bool ownedByMain) {
    if (m_frmKlavier) {
        m_frmKlavier->cancelClosing();
        return;
    }
    m_frmKlavier = new FrmKlavier(m_main, m_clock);
    QObject::connect(m_frmKlavier, &FrmKlavier::closed, m_frmKlavier, [this] { unload(); });
    m_frmKlavier->showOwnedBy(ownedByMain ? &m_main : nullptr);
}

void PianoKeyboard::startClosing() {
    if (m_frmKlavier)
        m_frmKlavier->TimerUnload->start();
}

void PianoKeyboard::stopOpening() {
    if (m_frmKlavier)
        m_frmKlavier->TimerLoad->stop();
}

void PianoKeyboard::unload() {
    if (!m_frmKlavier)
        return;
    FrmKlavier* closing = std::exchange(m_frmKlavier, nullptr);
    closing->hide();
    // Later, as the closing may have been reached from one of its own timer ticks.
    closing->deleteLater();
}
