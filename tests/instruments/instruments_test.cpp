// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>
#include <ostream>

#include "answer_as.h"
#include "instruments_fixture.h"

namespace {

class InstrumentChoice : public InstrumentsTest {
protected:
    // What the main window shows of the instrument choice.
    struct Arrangement {
        bool piano, gitarr, notnamn;  // check marks
        bool neck0, neck1, noteNames, signsMenu, rotate, check5Shown, check5Checked;
        bool operator==(const Arrangement&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Arrangement& a) {
            return out << "marks " << a.piano << a.gitarr << a.notnamn << ", necks " << a.neck0
                       << a.neck1 << ", note names " << a.noteNames << ", signs menu "
                       << a.signsMenu << ", rotate " << a.rotate << ", Check(5) shown "
                       << a.check5Shown << " checked " << a.check5Checked;
        }
    };
    Arrangement arrangement() const {
        return {form.mnuFileInsPiano->isChecked(),
                form.mnuFileInsGitarr->isChecked(),
                form.mnuFileInsNotnamn->isChecked(),
                !form.picGitarr[0]->isHidden(),
                !form.picGitarr[1]->isHidden(),
                !form.txtNotnamn->isHidden() && !form.lblSvar->isHidden(),
                form.mnuFileFortecken->menuAction()->isVisible(),
                form.mnuFileRotateGitarr->isVisible(),
                !form.Check[5]->isHidden(),
                form.Check[5]->isChecked()};
    }
    // A half-answered exercise with some bands switched off, which every command replaces.
    void answerSome() {
        form.Check[1]->setChecked(false);
        form.Check[3]->setChecked(false);
        answerAs(form, true);
        answerAs(form, false);
    }
    void expectNewExercise() {
        EXPECT_EQ(form.noteIndex(), 0);
        EXPECT_EQ(form.errorCount(), 0);
        EXPECT_EQ(form.bldNot[0]->fillColor(), Black);
        for (int k = 0; k < 5; ++k)
            EXPECT_TRUE(form.Check[k]->isChecked()) << k;
    }
};

}  // namespace

TEST_F(InstrumentChoice, EachCommandArrangesTheWindowForItsInstrument) {
    using A = Arrangement;
    const A piano{true, false, false, false, false, false, true, false, true, true};
    const A gitarr{false, true, false, false, true, false, true, true, false, false};
    const A notnamn{false, false, true, false, false, true, false, false, true, true};
    A notnamnAfterGitarr = notnamn;  // the lowest band box stays hidden, but checked
    notnamnAfterGitarr.check5Shown = false;
    struct Step {
        QAction* command;
        A after;
    };
    const Step sequence[] = {
        {form.mnuFileInsPiano, piano},
        {form.mnuFileInsGitarr, gitarr},
        {form.mnuFileInsGitarr, gitarr},
        {form.mnuFileInsNotnamn, notnamnAfterGitarr},
        {form.mnuFileInsNotnamn, notnamnAfterGitarr},
        {form.mnuFileInsPiano, piano},
        {form.mnuFileInsNotnamn, notnamn},
        {form.mnuFileInsGitarr, gitarr},
        {form.mnuFileInsPiano, piano},
    };
    EXPECT_EQ(arrangement(), piano);  // as the main window starts
    for (const Step& step : sequence) {
        SCOPED_TRACE(step.command->text().toStdString() + " after " +
                     (form.mnuFileInsPiano->isChecked()    ? "piano"
                      : form.mnuFileInsGitarr->isChecked() ? "guitar"
                                                           : "note names"));
        answerSome();
        step.command->trigger();
        EXPECT_EQ(arrangement(), step.after);
        expectNewExercise();
        EXPECT_EQ(keyboard() != nullptr && !keyboard()->isClosing(), step.after.piano);
    }
}

TEST_F(InstrumentChoice, TheLowestBandAfterTheGuitar) {
    form.mnuFileInsGitarr->trigger();
    form.mnuFileInsNotnamn->trigger();
    EXPECT_TRUE(form.Check[5]->isHidden());  // hidden, but checked by MakeAllChecked
    EXPECT_TRUE(form.Check[5]->isChecked());

    form.mnuFileInsGitarr->trigger();
    form.mnuFileInsPiano->trigger();
    EXPECT_FALSE(form.Check[5]->isHidden());
    EXPECT_TRUE(form.Check[5]->isChecked());
}

TEST_F(InstrumentChoice, NoteNamesSwitchSharpsAndFlatsOffUntilTheUserSwitchesThemOn) {
    for (QAction* next : {form.mnuFileInsPiano, form.mnuFileInsGitarr}) {
        form.mnuFileForteckenKors->trigger();
        form.mnuFileForteckenB->trigger();
        ASSERT_TRUE(form.mnuFileForteckenKors->isChecked());
        form.mnuFileInsNotnamn->trigger();
        EXPECT_FALSE(form.mnuFileForteckenKors->isChecked());
        EXPECT_FALSE(form.mnuFileForteckenB->isChecked());
        next->trigger();
        EXPECT_FALSE(form.mnuFileForteckenKors->isChecked());
        EXPECT_FALSE(form.mnuFileForteckenB->isChecked());
        EXPECT_TRUE(form.mnuFileFortecken->menuAction()->isVisible());
    }
}

TEST_F(InstrumentChoice, TheNeckKeepsItsTurnAcrossInstruments) {
    form.mnuFileInsGitarr->trigger();
    EXPECT_TRUE(form.picGitarr[0]->isHidden());
    EXPECT_FALSE(form.picGitarr[1]->isHidden());

    form.mnuFileRotateGitarr->trigger();
    EXPECT_TRUE(form.mnuFileRotateGitarr->isChecked());
    EXPECT_FALSE(form.picGitarr[0]->isHidden());
    EXPECT_TRUE(form.picGitarr[1]->isHidden());

    for (QAction* away : {form.mnuFileInsNotnamn, form.mnuFileInsPiano}) {
        away->trigger();
        EXPECT_TRUE(form.mnuFileRotateGitarr->isChecked());
        EXPECT_TRUE(form.picGitarr[0]->isHidden());
        form.mnuFileInsGitarr->trigger();
        EXPECT_FALSE(form.picGitarr[0]->isHidden());
        EXPECT_TRUE(form.picGitarr[1]->isHidden());
    }

    form.mnuFileRotateGitarr->trigger();
    EXPECT_FALSE(form.mnuFileRotateGitarr->isChecked());
    EXPECT_TRUE(form.picGitarr[0]->isHidden());
    EXPECT_FALSE(form.picGitarr[1]->isHidden());
}

TEST_F(InstrumentChoice, NoteNamesTakeTheKeyboardFocusWithThePrompt) {
    form.show();
    form.mnuFileInsNotnamn->trigger();
    EXPECT_EQ(form.focusWidget(), form.txtNotnamn);
    EXPECT_TRUE(form.lblSvar->isVisible());
    EXPECT_EQ(form.lblSvar->text(), "Tryck på den bokstav som motsvarar rätt ton");
    EXPECT_EQ(form.txtNotnamn->text(), "");
}

TEST_F(InstrumentChoice, LeavingThePianoClosesItsWindow) {
    for (QAction* away : {form.mnuFileInsGitarr, form.mnuFileInsNotnamn}) {
        FrmKlavier* piano = openKeyboard();
        away->trigger();
        EXPECT_TRUE(piano->isClosing());
        while (keyboard())
            piano->TimerUnload_Timer();
        form.mnuFileInsPiano->trigger();
        ASSERT_TRUE(keyboard());
        EXPECT_TRUE(keyboard()->isOpening());
        EXPECT_EQ(keyboard()->Height(), 0);
        closeKeyboard();
    }
}

TEST_F(InstrumentChoice, WithoutThePianoCheckedTheKeyboardIsLeftAlone) {
    FrmKlavier* piano = openKeyboard();
    form.mnuFileInsNotnamn->trigger();
    piano->TimerUnload_Timer();
    piano->TimerUnload_Timer();
    form.mnuFileInsGitarr->trigger();
    form.mnuFileInsNotnamn->trigger();
    EXPECT_EQ(keyboard(), piano);
    EXPECT_TRUE(piano->isClosing());
    EXPECT_EQ(piano->Height(), 2160 - 240);
}

TEST_F(InstrumentChoice, ThePianoChosenWhileItsWindowClosesKeepsItOpen) {
    FrmKlavier* piano = openKeyboard();
    form.mnuFileInsGitarr->trigger();
    for (int k = 0; k < 5; ++k)
        piano->TimerUnload_Timer();
    ASSERT_EQ(piano->Height(), 2160 - 600);

    form.mnuFileInsPiano->trigger();
    EXPECT_TRUE(form.mnuFileInsPiano->isChecked());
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
