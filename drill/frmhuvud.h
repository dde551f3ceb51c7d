// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <array>
#include <functional>

#include "exercise.h"
#include "kwindow.h"
#include "shapes.h"
#include "staff.h"
#include "textbox.h"
#include "version.h"

// The main window: the staff with its sixteen notes, the band boxes, the
// buttons and the pop-up menu that holds every command of the program.
// Its controls keep the names the whole program knows them by; the answer
// instruments, the chord viewer and the window shell attach their own
// behaviour to its menu entries and ask it for the rest through its methods.
class FrmHuvud : public KWindow {
    Q_OBJECT
public:
    static constexpr QSize DesignedSize{440, 254};
    // "Klangvik v1.4": the title picture's tooltip and the tray icon's tip.
    static inline const QString TitleText =
        QStringLiteral("Klangvik v") + versionText();

    explicit FrmHuvud(RandomSource random);

    // The exercise: sixteen notes asked from left to right.
    void NewExercise();
    void RegisterAnswer(bool correct);
    qint16 noteIndex() const { return NoteIndex; }  // the note being asked
    qint16 errorCount() const { return ErrorCount; }
    PitchCode currentPitch() const { return pitchOf(NoteIndex); }
    PitchCode pitchOf(int note) const;
    // For tests: the pitch a note of this exercise asks.
    void setPitchForTest(int note, PitchCode code);

    // The user's choices, as the check marks hold them.
    ClefMode clefMode() const;
    Instrument instrument() const;
    bool chordViewerWanted() const;
    bool soundWanted() const;

    // Checks the instrument's entry and shows the window as it is answered on.
    void arrangeFor(Instrument instrument);
    void setChordViewerWanted(bool wanted);
    void setSoundWanted(bool wanted);
    // Without a chord file the viewer cannot be chosen.
    void setChordViewerAvailable(bool available);
    // Hiding needs a notification area to come back from, and is refused
    // while the window is on its way.
    void setHideAllowed(bool allowed);
    void popUpMenu();
    // A typed answer: the box shows what was typed, lblSvar the verdict.
    void showTypedAnswer(const QString& shown, const QString& caption);

    // Runs fn when the user chooses the entry, with the entry's check mark
    // still as it stood: the handlers set the marks themselves.
    static void onChosen(QAction* entry, std::function<void()> fn);

    // Timer ticks.
    void timerNotBlink_Timer();
    bool isNoteBlinking() const { return timerNotBlink->isActive(); }

    // Controls.
    QLabel* picMenu;
    QLabel* picTitle;
    QLabel* picHelp;
    std::array<QCheckBox*, BandCount> Check;
    QLabel* ImageBoth;
    QLabel* ImageGKlav;
    QLabel* ImageFKlav;
    std::array<LineShape*, 32> helpline;
    std::array<QLabel*, NotesPerExercise> Korsfortecken;
    std::array<QLabel*, NotesPerExercise> bfortecken;
    std::array<CircleShape*, NotesPerExercise> bldNot;
    RectShape* Shape1;
    TextBox* txtNotnamn;
    QLabel* lblSvar;
    std::array<QLabel*, 2> picGitarr;

    QMenu* mnuFile;
    QAction* mnuFileNew;
    QAction* mnuFileShowackord;
    QMenu* mnuFileInstrument;
    QAction* mnuFileInsGitarr;
    QAction* mnuFileInsPiano;
    QAction* mnuFileInsNotnamn;
    QMenu* mnuFileClave;
    QAction* mnuFileClaveBoth;
    QAction* mnuFileClaveGKlav;
    QAction* mnuFileClaveFKlav;
    QMenu* mnuFileFortecken;
    QAction* mnuFileForteckenKors;
    QAction* mnuFileForteckenB;
    QAction* mnuFileRotateGitarr;
    QAction* mnuFileLjud;
    QAction* mnuFileHide;
    QAction* mnuFileLine1;
    QAction* mnuFileExit;
    QMenu* mnuHelp;
    QAction* mnuHelpAbout;

    // The ledger strokes drawn on the window's surface since the last clear.
    struct Stroke {
        QPoint from, to;
    };
    const std::vector<Stroke>& surfaceStrokes() const { return m_strokes; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A close from the window manager (Alt+F4, a pager) is the exit command.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildStaff();
    void buildMenu();
    void placeNote(int note, int step);
    void DrawLedgerLines(int note, const std::vector<int>& heights);
    void Check_Click(int index);
    void chooseClef(QAction* entry);
    void toggleSign(QAction* entry);
    void mnuFileRotateGitarr_Click();
    void MakeAllChecked();
    // Sets the caption of lblSvar, which is sized to its text.
    void setAnswerCaption(const QString& caption);

    QTimer* timerNotBlink;
    qint16 NoteIndex = 0;
    qint16 ErrorCount = 0;
    std::array<PitchCode, NotesPerExercise> m_pitches{};
    RandomSource m_random;
    std::vector<Stroke> m_strokes;
};
