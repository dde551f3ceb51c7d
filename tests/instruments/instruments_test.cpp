// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>
#include <ostream>

#include "driver.h"
#include "instruments_fixture.h"

namespace {

class InstrumentChoice : public InstrumentsTest {
protected:
    // What the main window shows of the instrument choice.
    struct Arrangement {
        // Every field is filled by position, both in arrangement() and in the expected constants
        // below, so the order here has to match theirs.
        bool piano, gitarr, notnamn;  // check marks
        bool neck0, neck1, noteNames, signsMenu, rotate, check5Shown, check5Checked;
        // The defaulted comparison checks every field at once, and the stream operator lets a
        // failed EXPECT_EQ print the whole arrangement, so the differing field can be read off the
        // output.
        bool operator==(const Arrangement&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Arrangement& a) {
            return out << "marks " << a.piano << a.gitarr << a.notnamn << ", necks " << a.neck0
                       << a.neck1 << ", note names " << a.noteNames << ", signs menu "
                       << a.signsMenu << ", rotate " << a.rotate << ", Check(5) shown "
                       << a.check5Shown << " checked " << a.check5Checked;
        }
    };
    // Widgets are read with isHidden rather than isVisible, because the form is not shown in most
    // of these tests and isVisible would then be false for everything. The note-name part counts
    // as shown only when both the box and its caption are unhidden.
    Arrangement arrangement() const {
        return {entry(form, "mnuFileInsPiano")->isChecked(),
                entry(form, "mnuFileInsGitarr")->isChecked(),
                entry(form, "mnuFileInsNotnamn")->isChecked(),
                !neckOf(form, 0)->isHidden(),
                !neckOf(form, 1)->isHidden(),
                !noteNameBoxOf(form)->isHidden() && !captionOf(form)->isHidden(),
                menuOf(form, "mnuFileFortecken")->menuAction()->isVisible(),
                entry(form, "mnuFileRotateGitarr")->isVisible(),
                !bandOf(form, 5)->isHidden(),
                bandOf(form, 5)->isChecked()};
    }
    // A half-answered exercise with some bands switched off, which every command replaces.
    void answerSome() {
        // Switching bands 1 and 3 off and giving one right and one wrong answer leaves a non-zero
        // note index, one error and unchecked bands for the next command to reset.
        bandOf(form, 1)->setChecked(false);
        bandOf(form, 3)->setChecked(false);
        answerAs(form, true);
        answerAs(form, false);
    }
    // Only bands 0 to 4 are checked here, because whether band 5 is shown depends on the
    // instrument and arrangement() already compares it.
    void expectNewExercise() {
        EXPECT_EQ(form.noteIndex(), 0);
        EXPECT_EQ(form.errorCount(), 0);
        EXPECT_EQ(noteOf(form, 0)->fillColor(), Black);
        for (int k = 0; k < 5; ++k)
            EXPECT_TRUE(bandOf(form, k)->isChecked()) << k;
    }
};

}  // namespace

TEST_F(InstrumentChoice, EachCommandArrangesTheWindowForItsInstrument) {
    using A = Arrangement;
    // In field order the values are: marks piano, gitarr, notnamn; necks 0 and 1; note names;
    // signs menu; rotate; band 5 shown; band 5 checked. The guitar shows neck 1 unturned and hides
    // band 5 unchecked.
    const A piano{true, false, false, false, false, false, true, false, true, true};
    const A gitarr{false, true, false, false, true, false, true, true, false, false};
    const A notnamn{false, false, true, false, false, true, false, false, true, true};
    // Only the step from the guitar to note names differs from the plain notnamn arrangement.
    A notnamnAfterGitarr = notnamn;  // the lowest band box stays hidden, but checked
    notnamnAfterGitarr.check5Shown = false;
    struct Step {
        QAction* command;
        A after;
    };
    // The sequence repeats each command once in a row and reaches each instrument from each other
    // one, so both the no-change case and every transition are compared.
    const Step sequence[] = {
        {entry(form, "mnuFileInsPiano"), piano},
        {entry(form, "mnuFileInsGitarr"), gitarr},
        {entry(form, "mnuFileInsGitarr"), gitarr},
        {entry(form, "mnuFileInsNotnamn"), notnamnAfterGitarr},
        {entry(form, "mnuFileInsNotnamn"), notnamnAfterGitarr},
        {entry(form, "mnuFileInsPiano"), piano},
        {entry(form, "mnuFileInsNotnamn"), notnamn},
        {entry(form, "mnuFileInsGitarr"), gitarr},
        {entry(form, "mnuFileInsPiano"), piano},
    };
    // Before any command, the main window starts arranged for the piano.
    EXPECT_EQ(arrangement(), piano);  // as the main window starts
    for (const Step& step : sequence) {
        // The trace names the command and the instrument that was checked before it ran.
        SCOPED_TRACE(step.command->text().toStdString() + " after " +
                     (entry(form, "mnuFileInsPiano")->isChecked()    ? "piano"
                      : entry(form, "mnuFileInsGitarr")->isChecked() ? "guitar"
                                                                     : "note names"));
        answerSome();
        step.command->trigger();
        EXPECT_EQ(arrangement(), step.after);
        expectNewExercise();
        // A keyboard window that exists but is folding shut counts as gone. The window should be
        // present exactly when the piano is the checked instrument.
        EXPECT_EQ(keyboard() != nullptr && !keyboard()->isClosing(), step.after.piano);
    }
}

// Band 5 stays checked throughout: note names after the guitar leave it hidden, and the piano
// shows it again.
TEST_F(InstrumentChoice, TheLowestBandAfterTheGuitar) {
    entry(form, "mnuFileInsGitarr")->trigger();
    entry(form, "mnuFileInsNotnamn")->trigger();
    EXPECT_TRUE(bandOf(form, 5)->isHidden());  // hidden, but checked by MakeAllChecked
    EXPECT_TRUE(bandOf(form, 5)->isChecked());

    entry(form, "mnuFileInsGitarr")->trigger();
    entry(form, "mnuFileInsPiano")->trigger();
    EXPECT_FALSE(bandOf(form, 5)->isHidden());
    EXPECT_TRUE(bandOf(form, 5)->isChecked());
}

TEST_F(InstrumentChoice, NoteNamesSwitchSharpsAndFlatsOffUntilTheUserSwitchesThemOn) {
    for (QAction* next : {entry(form, "mnuFileInsPiano"), entry(form, "mnuFileInsGitarr")}) {
        // Triggering the flat sign leaves the sharp sign checked, so both signs are on when note
        // names are chosen.
        entry(form, "mnuFileForteckenKors")->trigger();
        entry(form, "mnuFileForteckenB")->trigger();
        ASSERT_TRUE(entry(form, "mnuFileForteckenKors")->isChecked());
        entry(form, "mnuFileInsNotnamn")->trigger();
        EXPECT_FALSE(entry(form, "mnuFileForteckenKors")->isChecked());
        EXPECT_FALSE(entry(form, "mnuFileForteckenB")->isChecked());
        // Switching back to piano or guitar brings the signs menu back but leaves both signs
        // unchecked.
        next->trigger();
        EXPECT_FALSE(entry(form, "mnuFileForteckenKors")->isChecked());
        EXPECT_FALSE(entry(form, "mnuFileForteckenB")->isChecked());
        EXPECT_TRUE(menuOf(form, "mnuFileFortecken")->menuAction()->isVisible());
    }
}

// The rotation lives in the rotate entry's check mark. Other instruments hide neck 0, and choosing
// the guitar again shows the neck that mark selects.
TEST_F(InstrumentChoice, TheNeckKeepsItsTurnAcrossInstruments) {
    entry(form, "mnuFileInsGitarr")->trigger();
    EXPECT_TRUE(neckOf(form, 0)->isHidden());
    EXPECT_FALSE(neckOf(form, 1)->isHidden());

    entry(form, "mnuFileRotateGitarr")->trigger();
    EXPECT_TRUE(entry(form, "mnuFileRotateGitarr")->isChecked());
    EXPECT_FALSE(neckOf(form, 0)->isHidden());
    EXPECT_TRUE(neckOf(form, 1)->isHidden());

    for (QAction* away : {entry(form, "mnuFileInsNotnamn"), entry(form, "mnuFileInsPiano")}) {
        away->trigger();
        EXPECT_TRUE(entry(form, "mnuFileRotateGitarr")->isChecked());
        EXPECT_TRUE(neckOf(form, 0)->isHidden());
        entry(form, "mnuFileInsGitarr")->trigger();
        EXPECT_FALSE(neckOf(form, 0)->isHidden());
        EXPECT_TRUE(neckOf(form, 1)->isHidden());
    }

    entry(form, "mnuFileRotateGitarr")->trigger();
    EXPECT_FALSE(entry(form, "mnuFileRotateGitarr")->isChecked());
    EXPECT_TRUE(neckOf(form, 0)->isHidden());
    EXPECT_FALSE(neckOf(form, 1)->isHidden());
}

TEST_F(InstrumentChoice, NoteNamesTakeTheKeyboardFocusWithThePrompt) {
    // The form is shown first so that the keyboard focus can actually land on the note-name box.
    form.show();
    entry(form, "mnuFileInsNotnamn")->trigger();
    EXPECT_EQ(form.focusWidget(), noteNameBoxOf(form));
    EXPECT_TRUE(captionOf(form)->isVisible());
    EXPECT_EQ(captionOf(form)->text(), "Tryck på den bokstav som motsvarar rätt ton");
    EXPECT_EQ(noteNameBoxOf(form)->text(), "");
}

// Each pass opens the keyboard fully, leaves for another instrument and unloads the window tick by
// tick until keyboard() is null. Choosing the piano afterwards must load a window that starts
// opening from height 0.
TEST_F(InstrumentChoice, LeavingThePianoClosesItsWindow) {
    for (QAction* away : {entry(form, "mnuFileInsGitarr"), entry(form, "mnuFileInsNotnamn")}) {
        FrmKlavier* piano = openKeyboard();
        away->trigger();
        EXPECT_TRUE(piano->isClosing());
        while (keyboard())
            piano->TimerUnload_Timer();
        entry(form, "mnuFileInsPiano")->trigger();
        ASSERT_TRUE(keyboard());
        EXPECT_TRUE(keyboard()->isOpening());
        EXPECT_EQ(keyboard()->Height(), 0);
        closeKeyboard();
    }
}

TEST_F(InstrumentChoice, WithoutThePianoCheckedTheKeyboardIsLeftAlone) {
    FrmKlavier* piano = openKeyboard();
    entry(form, "mnuFileInsNotnamn")->trigger();
    // Two unload ticks take 2 × 120 off the full height of 2160. The guitar and note-name commands
    // that follow must neither reopen the window nor move it on.
    piano->TimerUnload_Timer();
    piano->TimerUnload_Timer();
    entry(form, "mnuFileInsGitarr")->trigger();
    entry(form, "mnuFileInsNotnamn")->trigger();
    EXPECT_EQ(keyboard(), piano);
    EXPECT_TRUE(piano->isClosing());
    EXPECT_EQ(piano->Height(), 2160 - 240);
}

TEST_F(InstrumentChoice, ThePianoChosenWhileItsWindowClosesKeepsItOpen) {
    // Five unload ticks leave 2160 − 600. Choosing the piano must keep the same window, stop it
    // closing and grow it back in five load ticks of 120 each.
    FrmKlavier* piano = openKeyboard();
    entry(form, "mnuFileInsGitarr")->trigger();
    for (int k = 0; k < 5; ++k)
        piano->TimerUnload_Timer();
    ASSERT_EQ(piano->Height(), 2160 - 600);

    entry(form, "mnuFileInsPiano")->trigger();
    EXPECT_TRUE(entry(form, "mnuFileInsPiano")->isChecked());
    EXPECT_EQ(keyboard(), piano);
    EXPECT_FALSE(piano->isClosing());
    // It grows back to its full height from where it was.
    int ticks = 0;
    while (piano->isOpening()) {
        piano->TimerLoad_Timer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(piano->Height(), 2160);
    EXPECT_EQ(keyboard(), piano);
}
