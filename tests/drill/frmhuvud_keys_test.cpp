// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "driver.h"
#include "frmhuvud.h"

namespace {

// Shows the main window with a random source fixed at 0.5, gives it the keyboard focus and makes
// it the active window before each test; the focus checks below depend on this.
class MainWindowKeys : public ::testing::Test {
protected:
    FrmHuvud form{[] { return 0.5; }};

    MainWindowKeys() {
        form.show();
        form.takeKeyboardFocus();
        // QApplication::focusWidget reports focus only within the active window, so the window is
        // made active here.
        QApplication::setActiveWindow(&form);
    }
};

}  // namespace

TEST_F(MainWindowKeys, TheWindowTakesTheKeysAndTheNoteNameBoxWhenShown) {
    EXPECT_EQ(QApplication::focusWidget(), &form);
    form.options().chooseInstrument(Instrument::NoteNames);
    // Choosing note names shows the note-name box, which then takes the focus from the window.
    EXPECT_EQ(QApplication::focusWidget(), noteNameBoxOf(form));
    // The box hidden, the window keeps the keys; no band box takes them.
    form.options().chooseInstrument(Instrument::Guitar);
    EXPECT_EQ(QApplication::focusWidget(), &form);
}

TEST_F(MainWindowKeys, TabReachesTheBandBoxesSpaceTogglesAClickLeavesTheFocus) {
    form.options().chooseInstrument(Instrument::NoteNames);
    QTest::keyClick(noteNameBoxOf(form), Qt::Key_Tab);
    // ASSERT stops the test here if Tab went elsewhere, because the image comparison below would
    // mean nothing.
    ASSERT_EQ(QApplication::focusWidget(), bandOf(form, 0));
    // Renders band 0 while band 1 holds the focus, as the unfocused reference for the focus-mark
    // check.
    const QImage unfocused = [this] {
        bandOf(form, 1)->setFocus();
        return bandOf(form, 0)->grab().toImage();
    }();
    bandOf(form, 0)->setFocus();
    EXPECT_NE(bandOf(form, 0)->grab().toImage(), unfocused) << "no focus mark";
    // Space on the focused box toggles it; the box started checked, so afterwards bandChecked(0)
    // is false.
    QTest::keyClick(bandOf(form, 0), Qt::Key_Space);
    EXPECT_FALSE(form.options().bandChecked(0));

    noteNameBoxOf(form)->setFocus();
    // A mouse click toggles band 1 but, unlike Tab, leaves the focus in the note-name box.
    QTest::mouseClick(bandOf(form, 1), Qt::LeftButton);
    EXPECT_FALSE(form.options().bandChecked(1));
    EXPECT_EQ(QApplication::focusWidget(), noteNameBoxOf(form));
}

TEST_F(MainWindowKeys, MenuKeysOpenTheMenuAtItsButtonWithTheFirstEntryActive) {
    // Menu and Shift+F10 must each open the file menu; each pass hides the menu again so the next
    // key starts from a closed menu.
    for (auto [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        QTest::keyClick(&form, key, modifiers);
        ASSERT_TRUE(menuOf(form, "mnuFile")->isVisible());
        // The entry becomes active once the menu has the keys.
        EXPECT_TRUE(QTest::qWaitFor([this] { return menuOf(form, "mnuFile")->activeAction(); }));
        EXPECT_EQ(menuOf(form, "mnuFile")->activeAction(), entry(form, "mnuFileNew"));
        // The menu opens at picMenu's bottom-left corner, mapped to global coordinates.
        EXPECT_EQ(menuOf(form, "mnuFile")->pos(),
                  pictureOf(form, "picMenu")
                      ->mapToGlobal(pictureOf(form, "picMenu")->rect().bottomLeft()));
        menuOf(form, "mnuFile")->hide();
    }
    // F10 without Shift must leave the menu closed.
    QTest::keyClick(&form, Qt::Key_F10);
    EXPECT_FALSE(menuOf(form, "mnuFile")->isVisible());
}

TEST_F(MainWindowKeys, AScreenReaderNamesTheMenu) {
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(menuOf(form, "mnuFile"))->text(QAccessible::Name),
        QStringLiteral("Meny"));
}

TEST_F(MainWindowKeys, F1AsksForAbout) {
    // Counts aboutChosen emissions on the form's menu; one F1 press must give exactly one.
    QSignalSpy about(&form.menu(), &MainMenu::aboutChosen);
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_EQ(about.count(), 1);
}

TEST_F(MainWindowKeys, NotesAreNamedByPlacePitchAndStateBandsByRange) {
    form.setPitchForTest(0, 14);
    form.setPitchForTest(1, 19);
    form.setPitchForTest(2, 16);
    form.NewExercise();
    const QString first = noteOf(form, 0)->accessibleName();
    EXPECT_TRUE(first.startsWith(QStringLiteral("Ton 1 av 16: "))) << first.toStdString();
    EXPECT_TRUE(first.endsWith(QStringLiteral(", frågas"))) << first.toStdString();

    // The pitches are set again after NewExercise so notes 0 and 1 are known when answered.
    // Answering 14 matches note 0 (C4). Answering 18 misses note 1 (19, A4).
    form.setPitchForTest(0, 14);
    form.setPitchForTest(1, 19);
    form.round().answer(14);
    form.round().answer(18);
    EXPECT_EQ(noteOf(form, 0)->accessibleName(), QStringLiteral("Ton 1 av 16: C4, rätt"));
    EXPECT_EQ(noteOf(form, 1)->accessibleName(), QStringLiteral("Ton 2 av 16: A4, fel"));
    EXPECT_TRUE(noteOf(form, 2)->accessibleName().endsWith(QStringLiteral(", frågas")));
    // Note 3 is neither answered nor asked, so its name has no comma and no state after it.
    EXPECT_FALSE(noteOf(form, 3)->accessibleName().contains(u','));

    // A band's name runs from its highest note to its lowest; band 0 covers the top of the range
    // and band 5 the bottom.
    EXPECT_EQ(bandOf(form, 0)->accessibleName(), QStringLiteral("E6–G5"));
    EXPECT_EQ(bandOf(form, 5)->accessibleName(), QStringLiteral("B2–F2"));
}
