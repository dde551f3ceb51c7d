// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <array>

#include "kwindow.h"
#include "mainmenu.h"
#include "options.h"
#include "round.h"
#include "version.h"

class QCheckBox;
class LevelMeter;
class QLabel;
class StaffView;
class TextBox;

// The main window: the staff, the band boxes, the note-name box and the
// guitar neck's pictures, laid out as designed, with the keys and the close
// of the window. Beneath it lie the options and the round, which every
// instrument answers; the staff (StaffView) and the pop-up menu (MainMenu)
// are their views. Its controls carry the object names they are known by
// (Check0, txtNotnamn, picGitarr1, ...).
class FrmHuvud : public KWindow {
    Q_OBJECT
public:
    static constexpr QSize DesignedSize{440, 254};
    // "Klangvik v1.4": the title picture's tooltip and the tray icon's tip.
    static inline const QString TitleText = QStringLiteral("Klangvik v") + versionText();

    // The reading times are measured on `clock`.
    explicit FrmHuvud(RandomSource random, MsClock clock = steadyMsClock());

    Options& options() { return m_options; }
    Round& round() { return m_round; }
    MainMenu& menu() { return *m_menu; }

    // A new round: new notes, the note-name box and its caption as at the start.
    void NewExercise();
    // The round as it stands.
    qint16 noteIndex() const { return m_round.exercise().noteIndex(); }
    qint16 errorCount() const { return m_round.exercise().errorCount(); }
    PitchCode currentPitch() const { return m_round.exercise().asked(); }
    PitchCode pitchOf(int note) const { return m_round.exercise().pitchOf(note); }
    // For tests: the pitch a note of this exercise asks.
    void setPitchForTest(int note, PitchCode code) {
        m_round.exercise().setPitchForTest(note, code);
    }

    // The pop-up menu at the pointer, and below the menu button with its
    // first entry active (opened from the keyboard).
    void popUpMenu();
    void popUpMenuAtButton();
    // Makes this the active window with the keyboard focus where typing
    // goes: the note-name box when it is shown, else the window itself.
    void takeKeyboardFocus();
    // A typed answer: the box shows what was typed, lblSvar the verdict.
    void showTypedAnswer(const QString& shown, const QString& caption);
    // The microphone's input level, from 0 to 1, in the bar shown while the
    // microphone is wanted.
    void showMicrophoneLevel(double level);
    // The text box that takes typed note names.
    QWidget* noteNameBox() const;

    // The window hidden beyond the screen's edge, or back: the note asked
    // is not being read meanwhile.
    void setAway(bool away);

    // The pointer's shape over the guitar neck: a cross over a string.
    void showNeckCursor(int picture, bool overString);
    // The neck picture for the cursor frame to be drawn on.
    QWidget* neckPicture(int picture) const;

signals:
    // F6 pressed in the window: the keys to the next window of the program.
    void nextWindowRequested();
    // What the mouse does over a neck picture, in that picture's pixels.
    void neckMouseMoved(int picture, QPointF position);
    void neckMouseReleased(int picture, QPointF position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The menu key and Shift+F10 open the menu, F1 the About window; Escape
    // takes the keys from a band box back to the answers.
    void keyPressEvent(QKeyEvent* event) override;
    // A close from the window manager (Alt+F4, a pager) is the exit command.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    // The band boxes as the options stand.
    void showBands();
    void arrangeForInstrument();
    void showNeck();
    void showResult(int errorCount);
    static QString bandName(int band);
    // Sets the caption of lblSvar, which is sized to its text.
    void setAnswerCaption(const QString& caption);
    void sizeAnswerCaption();

    Options m_options;
    Round m_round;
    MainMenu* m_menu;
    StaffView* m_staff;
    QLabel* picMenu;
    QLabel* picHelp;
    LevelMeter* m_microphoneLevel;
    std::array<QCheckBox*, BandCount> Check;
    TextBox* txtNotnamn;
    QLabel* lblSvar;
    std::array<QLabel*, 2> picGitarr;
};
