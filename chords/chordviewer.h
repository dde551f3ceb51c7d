#pragma once

#include <QAction>
#include <QString>

#include "apppath.h"
#include "chordfile.h"
#include "companion.h"
#include "frmackord.h"

// Opens and closes the chord viewer for the main window's command
// "Ackord&visaren" and keeps the command's check mark in agreement with it:
// the mark is set while the viewer is wanted on the screen.
class ChordViewer : public CompanionWindow {
public:
    ChordViewer(KWindow& main, QAction* mnuFileShowackord,
                QString chordFilePath = AppFilePath(modAckord::ChordFileName));
    ~ChordViewer() override;
    ChordViewer(const ChordViewer&) = delete;
    ChordViewer& operator=(const ChordViewer&) = delete;

    // Run once at startup: without a chord file the command stays disabled.
    void checkChordFileAtStartup();

    // The command chosen, its check mark still as it stood.
    void mnuFileShowackord_Click();

    FrmAckord* window() const override { return m_frmAckord; }
    void open(bool ownedByMain) override;
    void startClosing() override;
    void stopOpening() override;
    void unload() override;

private:
    KWindow& m_main;
    QAction* m_mnuFileShowackord;
    QString m_chordFilePath;
    FrmAckord* m_frmAckord = nullptr;
};
