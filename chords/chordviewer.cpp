#include "chordviewer.h"

ChordViewer::ChordViewer(KWindow& main, QAction* mnuFileShowackord, QString chordFilePath)
    : m_main(main),
      m_mnuFileShowackord(mnuFileShowackord),
      m_chordFilePath(std::move(chordFilePath)) {}

ChordViewer::~ChordViewer() {
    delete m_frmAckord;
}

void ChordViewer::checkChordFileAtStartup() {
    if (!modAckord::chordFileExists(m_chordFilePath))
        m_mnuFileShowackord->setEnabled(false);
}

// Chosen again while the viewer closes, the command reopens it, so the mark
// and the window never disagree.
void ChordViewer::mnuFileShowackord_Click() {
    const bool wanted = m_mnuFileShowackord->isChecked();
    if (wanted)
        startClosing();
    else
        open(true);
    m_mnuFileShowackord->setChecked(!wanted);
}

void ChordViewer::open(bool ownedByMain) {
    if (m_frmAckord) {
        m_frmAckord->reverseClosing();
    } else {
        m_frmAckord = new FrmAckord(m_chordFilePath);
        QObject::connect(m_frmAckord, &FrmAckord::unloaded, m_frmAckord, [this] { unload(); });
        m_frmAckord->Form_Load(m_main);
    }
    m_frmAckord->showOwnedBy(ownedByMain ? &m_main : nullptr);
}

void ChordViewer::startClosing() {
    if (m_frmAckord)
        m_frmAckord->TimerUnload->start();
}

void ChordViewer::stopOpening() {
    if (m_frmAckord)
        m_frmAckord->TimerLoad->stop();
}

// The window may be in one of its own handlers: it goes once control is back
// in the event loop.
void ChordViewer::unload() {
    FrmAckord* closing = std::exchange(m_frmAckord, nullptr);
    if (!closing)
        return;
    closing->hide();
    closing->deleteLater();
}
