// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <vector>

#include "round.h"
#include "staff.h"

class CircleShape;
class QTimer;

// The staff of the main window as the round stands: the staff picture of the
// clef mode, the key signature with the bars spread after it, the sixteen
// notes with their ledger lines and signs, the note asked blinking, and each
// note named for a screen reader by its place, its pitch as read in the key
// and how it was answered; each answer is spoken as it is given. It covers
// the main window's client area and lets the mouse through to what lies
// beneath.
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
    // The staves of one clef mode: their lines and bar lines on the
    // device-pixel grid, so that they stay one sharp black row at every scale
    // factor, and the clefs drawn for the scale. A label, so that it reads as
    // a picture.
    class StaffPicture : public QLabel {
    public:
        StaffPicture(ClefMode clef, QWidget* parent);
        ClefMode clef() const { return m_clef; }
        // The bar lines stand where a key signature this wide leaves them.
        void setSignatureWidth(int width);

    protected:
        void paintEvent(QPaintEvent* event) override;

    private:
        ClefMode m_clef;
        int m_signatureWidth = 0;
    };

    // The ledger lines of every note, drawn one way.
    class LedgerLayer : public QWidget {
    public:
        LedgerLayer(const std::vector<LedgerStroke>& strokes, QWidget* parent);

    protected:
        void paintEvent(QPaintEvent* event) override;

    private:
        const std::vector<LedgerStroke>& m_strokes;
    };

    // The key signature and the music signs before notes in every key but
    // C major.
    class MarksLayer : public QWidget {
    public:
        MarksLayer(const std::vector<PlacedSign>& signs, QWidget* parent);

    protected:
        void paintEvent(QPaintEvent* event) override;

    private:
        const std::vector<PlacedSign>& m_signs;
    };

    void showClef();
    void showNotes();
    void scoreNote(const Verdict& verdict);
    void speakAnswer(const AnswerRecord& answer);
    void placeNote(int note, const WrittenNote& drawn, Accidental written);
    void nameNotes();

    const Round& m_round;
    const Options& m_options;
    // Both, treble, bass, alto and tenor.
    std::array<StaffPicture*, 5> m_staves{};
    std::array<QLabel*, NotesPerExercise> m_sharps{};
    std::array<QLabel*, NotesPerExercise> m_flats{};
    std::array<CircleShape*, NotesPerExercise> m_notes{};
    std::vector<LedgerStroke> m_strokes;
    LedgerLayer* m_ledgerLines;
    std::vector<PlacedSign> m_signs;
    MarksLayer* m_marks;
    QTimer* m_blink;
};
