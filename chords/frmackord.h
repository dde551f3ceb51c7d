// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <array>

#include "chorddiagram.h"
#include "companion.h"
#include "shapes.h"
#include "viewermotion.h"

// The chord viewer frmAckord: a key letter, the chords of that key, and a
// fretboard diagram of the chosen chord's fingering. It stands against the
// main window's right edge, opens by growing to the width of its frame and
// shrinks shut again.
class FrmAckord : public CompanionFrame {
    Q_OBJECT
public:
    static constexpr QSize DesignedSize{237, 221};

    explicit FrmAckord(QString chordFilePath);

    // The load: placed against the main window, opening started, shown with
    // the owner, the chord file read, key "A" chosen.
    void Form_Load(const KWindow& main, QWidget* owner = nullptr);
    void placeAgain(const KWindow& main) override;

    void cmbTon_Click();     // key step
    void cmbAckord_Click();  // chord step
    void FilterChordsByKey(const QString& key);
    void ShowChord(const QString& fingering);

    const modAckord::ChordDiagram& diagram() const { return m_diagram; }
    // The names of every chord read from the file, in file order.
    const QStringList& chordNames() const { return lstAckord; }

    // Controls. The rows are indexed from 0: GitStrang[n - 1] is string n,
    // GitBand[f - 1] fret wire f.
    RectShape* Shape1;
    QLabel* picTitle;
    QComboBox* cmbTon;
    QComboBox* cmbAckord;
    QLabel* lblAckordNamn;
    RectShape* GitBandBla;
    std::array<LineShape*, StringCount> GitStrang;
    std::array<LineShape*, FretCount> GitBand;
    std::array<CircleShape*, StringCount> Prick;
    std::array<LineShape*, StringCount> kryss1;
    std::array<LineShape*, StringCount> kryss2;

signals:
    // A mouse button let go over the diagram while it shows a chord: its fingering.
    void diagramClicked(const QString& fingering);

protected:
    bool growStep() override;
    bool shrinkStep() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildDiagram();
    void LoadChordFile();
    void AddChordEntry(const QString& name, const QString& fingering);
    void showNoChord();
    void drawDiagram();
    static QString fingeringInWords(const GuitarFingering& fingering);
    void describeGrip(const QString& words);

    void setWidthAtPlace(double width);
    // Beside the main window, on the side it has room; the width is left to the caller.
    void standBeside(const KWindow& main);

    QString m_chordFilePath;
    modAckord::ChordDiagram m_diagram;
    SidePlace m_place{false, 0};
    // The chord store (names, and the fingering of each) and the fingerings
    // of the chords listed in cmbAckord.
    QStringList lstAckord;
    QStringList lstAckordData;
    QStringList cmbAckordData;
    // The fingering the diagram was drawn from; empty while it shows no chord.
    QString m_shownFingering;
};
