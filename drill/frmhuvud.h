// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <array>
#include <functional>

#include "answerrecord.h"
#include "exercise.h"
#include "kwindow.h"
#include "options.h"
#include "shapes.h"
#include "staff.h"
#include "textbox.h"
#include "version.h"

// The main window: the staff with its sixteen notes, the band boxes, the
// buttons and the pop-up menu that holds every command of the program. It
// is the view of two models: the exercise, whose notes it draws, and the
// options, which its menu marks and band boxes show. The answer
// instruments, the chord viewer and the window shell listen to the options
// and to its command signals, and ask it for the rest through its methods.
class FrmHuvud : public KWindow {
    Q_OBJECT
public:
    static constexpr QSize DesignedSize{440, 254};
    // "Klangvik v1.4": the title picture's tooltip and the tray icon's tip.
    static inline const QString TitleText = QStringLiteral("Klangvik v") + versionText();

    // The reading times are measured on `clock`.
    explicit FrmHuvud(RandomSource random, MsClock clock = steadyMsClock());

    Exercise& exercise() { return m_exercise; }
    Options& options() { return m_options; }

    // The exercise: sixteen notes asked from left to right.
    void NewExercise();
    qint16 noteIndex() const { return m_exercise.noteIndex(); }  // the note being asked
    qint16 errorCount() const { return m_exercise.errorCount(); }
    PitchCode currentPitch() const { return m_exercise.asked(); }
    PitchCode pitchOf(int note) const { return m_exercise.pitchOf(note); }
    // For tests: the pitch a note of this exercise asks.
    void setPitchForTest(int note, PitchCode code) { m_exercise.setPitchForTest(note, code); }

    // The answer entry of every instrument: the exercise judges, the
    // instrument reacts to the verdict (a blink, a caption), then the note
    // is scored on the staff.
    using Reaction = std::function<void(const Verdict&)>;
    void answer(PitchCode given, const Reaction& react = {});
    // A typed character, judged as the note-name box shows it.
    void answerName(const QString& typed, const QString& shown, const Reaction& react = {});

    // The user's choices.
    ClefMode clefMode() const { return m_options.clef(); }
    Instrument instrument() const { return m_options.instrument(); }
    bool chordViewerWanted() const { return m_options.chordViewerWanted(); }
    bool soundWanted() const { return m_options.soundWanted(); }

    // Chooses the instrument, as its menu entry does.
    void arrangeFor(Instrument instrument) { m_options.chooseInstrument(instrument); }
    void setChordViewerWanted(bool wanted) { m_options.setChordViewerWanted(wanted); }
    void setSoundWanted(bool wanted) { m_options.setSoundWanted(wanted); }
    // Without a chord file the viewer cannot be chosen.
    void setChordViewerAvailable(bool available);
    // Hiding needs a notification area to come back from, and is refused
    // while the window is on its way.
    void setHideAllowed(bool allowed);
    void popUpMenu();
    // The menu opened from the keyboard: below the menu button, its first
    // entry active.
    void popUpMenuAtButton();
    // Makes this the active window with the keyboard focus where typing
    // goes: the note-name box when it is shown, else the window itself.
    void takeKeyboardFocus();
    // A typed answer: the box shows what was typed, lblSvar the verdict.
    void showTypedAnswer(const QString& shown, const QString& caption);

    // The window hidden beyond the screen's edge, or back: the note asked
    // is not being read meanwhile.
    void setAway(bool away);

    // The pointer's shape over the guitar neck: a cross over a string.
    void showNeckCursor(int picture, bool overString);
    // The text box that takes typed note names.
    QWidget* noteNameBox() const { return txtNotnamn; }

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
    QAction* mnuFileStatistik;
    QAction* mnuFileSpara;
    QAction* mnuFileSvaga;
    QAction* mnuFileLjud;
    QAction* mnuFileHide;
    QAction* mnuFileLine1;
    QAction* mnuFileExit;
    QMenu* mnuHelp;
    QAction* mnuHelpAbout;
    // The exclusive choices.
    QActionGroup* instrumentEntries;
    QActionGroup* clefEntries;

    // The ledger strokes drawn on the window's surface since the last clear.
    struct Stroke {
        QPoint from, to;
    };
    const std::vector<Stroke>& surfaceStrokes() const { return m_strokes; }

signals:
    // Every answer, as it is given: before its note is scored.
    void answered(const AnswerRecord& record);
    // Commands of the menu that are not choices.
    void hideChosen();
    void exitChosen();
    void aboutChosen();
    // The pop-up menu is about to open, however it is opened.
    void menuOpening();
    // What the mouse does over a neck picture, in that picture's pixels.
    void neckMouseMoved(int picture, QPointF position);
    void neckMouseReleased(int picture, QPointF position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The menu key and Shift+F10 open the menu, F1 the About window.
    void keyPressEvent(QKeyEvent* event) override;
    // A close from the window manager (Alt+F4, a pager) is the exit command.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildStaff();
    void buildMenu();
    // The pop-up menu and its submenus.
    std::array<QMenu*, 4> popUpMenus() const;
    // The menu or a submenu closing: reading goes on once none is open.
    void menuClosing();
    void placeNote(int note, int step);
    void DrawLedgerLines(int note, const std::vector<int>& heights);
    void RegisterAnswer(const Verdict& verdict);
    void report(const Verdict& verdict, PitchCode given, char32_t typed);
    // The marks and boxes as the options stand.
    void showOptions();
    void instrumentChosen();
    void clefChosen();
    void showNeck();
    // The notes' names for a screen reader, as the round stands.
    void nameNotes();
    static QString bandName(int band);
    // Sets the caption of lblSvar, which is sized to its text.
    void setAnswerCaption(const QString& caption);
    void sizeAnswerCaption();

    QTimer* timerNotBlink;
    Exercise m_exercise;
    Options m_options;
    std::vector<Stroke> m_strokes;
};
