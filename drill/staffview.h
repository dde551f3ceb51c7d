// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "round.h"
#include "staff.h"

class CircleShape;
class QLabel;
class QTimer;

// The staff of the main window as the round stands: the staff picture of the
// clef mode, the key signature with the bars spread after it, the sixteen
// notes with their ledger lines and signs, the note asked blinking, and each
// note named for a screen reader by its place, its pitch as read in the key
// and how it was answered. It covers the main window's client area and
// lets the mouse through to what lies beneath.
class StaffView : public QWidget {
    Q_OBJECT
public:
    StaffView(const Round& round, const Options& options, QWidget* parent);

    // Timer tick: the note asked turns white and black again.
    void timerNotBlink_Timer();
    bool isNoteBlinking() const;

    // The ledger lines drawn, in the window's pixels.
    const std::vector<LedgerStroke>& ledgerStrokes() const { return m_strokes; }

private:
    // The ledger lines of every note, drawn one way.
    class LedgerLayer : public QWidget {
    public:
        LedgerLayer(const std::vector<LedgerStroke>& strokes, QWidget* parent);

    protected:
        void paintEvent(QPaintEvent* event) override;

    private:
        const std::vector<LedgerStroke>& m_strokes;
    };

    // The bar lines of an open staff picture, the key signature and the
    // music signs before notes in every key but C major.
    class MarksLayer : public QWidget {
    public:
        MarksLayer(const std::vector<QRect>& barLines, const std::vector<PlacedSign>& signs,
                   QWidget* parent);

    protected:
        void paintEvent(QPaintEvent* event) override;

    private:
        const std::vector<QRect>& m_barLines;
        const std::vector<PlacedSign>& m_signs;
    };

    void showClef();
    void showNotes();
    void scoreNote(const Verdict& verdict);
    void placeNote(int note, const WrittenNote& drawn, Accidental written);
    void nameNotes();

    const Round& m_round;
    const Options& m_options;
    // Both, treble, bass with their bar lines; then open, and alto and tenor.
    std::array<QLabel*, 8> m_staves{};
    std::array<QLabel*, NotesPerExercise> m_sharps{};
    std::array<QLabel*, NotesPerExercise> m_flats{};
    std::array<CircleShape*, NotesPerExercise> m_notes{};
    std::vector<LedgerStroke> m_strokes;
    LedgerLayer* m_ledgerLines;
    std::vector<QRect> m_barLines;  // those an open staff picture needs
    std::vector<PlacedSign> m_signs;
    MarksLayer* m_marks;
    QTimer* m_blink;
};
