// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "frmhuvud.h"

namespace {

class MainWindowKeys : public ::testing::Test {
protected:
    FrmHuvud form{[] { return 0.5; }};

    MainWindowKeys() {
        form.show();
        form.takeKeyboardFocus();
        QApplication::setActiveWindow(&form);
    }
};

}  // namespace

TEST_F(MainWindowKeys, TheWindowTakesTheKeysAndTheNoteNameBoxWhenShown) {
    EXPECT_EQ(QApplication::focusWidget(), &form);
    form.arrangeFor(Instrument::NoteNames);
    EXPECT_EQ(QApplication::focusWidget(), form.txtNotnamn);
    // The box hidden, the window keeps the keys; no band box takes them.
    form.arrangeFor(Instrument::Guitar);
    EXPECT_EQ(QApplication::focusWidget(), &form);
}

TEST_F(MainWindowKeys, TabReachesTheBandBoxesSpaceTogglesAClickLeavesTheFocus) {
    form.arrangeFor(Instrument::NoteNames);
    QTest::keyClick(form.txtNotnamn, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form.Check[0]);
    const QImage unfocused = [this] {
        form.Check[1]->setFocus();
        return form.Check[0]->grab().toImage();
    }();
    form.Check[0]->setFocus();
    EXPECT_NE(form.Check[0]->grab().toImage(), unfocused) << "no focus mark";
    QTest::keyClick(form.Check[0], Qt::Key_Space);
    EXPECT_FALSE(form.options().bandChecked(0));

    form.txtNotnamn->setFocus();
    QTest::mouseClick(form.Check[1], Qt::LeftButton);
    EXPECT_FALSE(form.options().bandChecked(1));
    EXPECT_EQ(QApplication::focusWidget(), form.txtNotnamn);
}

TEST_F(MainWindowKeys, MenuKeysOpenTheMenuAtItsButtonWithTheFirstEntryActive) {
    for (auto [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        QTest::keyClick(&form, key, modifiers);
        ASSERT_TRUE(form.mnuFile->isVisible());
        EXPECT_EQ(form.mnuFile->activeAction(), form.mnuFileNew);
        EXPECT_EQ(form.mnuFile->pos(),
                  form.picMenu->mapToGlobal(form.picMenu->rect().bottomLeft()));
        form.mnuFile->hide();
    }
    QTest::keyClick(&form, Qt::Key_F10);
    EXPECT_FALSE(form.mnuFile->isVisible());
}

TEST_F(MainWindowKeys, F1AsksForAbout) {
    QSignalSpy about(&form, &FrmHuvud::aboutChosen);
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_EQ(about.count(), 1);
}

TEST_F(MainWindowKeys, NotesAreNamedByPlacePitchAndStateBandsByRange) {
    form.setPitchForTest(0, 14);
    form.setPitchForTest(1, 19);
    form.setPitchForTest(2, 16);
    form.NewExercise();
    const QString first = form.bldNot[0]->accessibleName();
    EXPECT_TRUE(first.startsWith(QStringLiteral("Ton 1 av 16: "))) << first.toStdString();
    EXPECT_TRUE(first.endsWith(QStringLiteral(", frågas"))) << first.toStdString();

    form.setPitchForTest(0, 14);
    form.setPitchForTest(1, 19);
    form.answer(14);
    form.answer(18);
    EXPECT_EQ(form.bldNot[0]->accessibleName(), QStringLiteral("Ton 1 av 16: C4, rätt"));
    EXPECT_EQ(form.bldNot[1]->accessibleName(), QStringLiteral("Ton 2 av 16: A4, fel"));
    EXPECT_TRUE(form.bldNot[2]->accessibleName().endsWith(QStringLiteral(", frågas")));
    EXPECT_FALSE(form.bldNot[3]->accessibleName().contains(u','));

    EXPECT_EQ(form.Check[0]->accessibleName(), QStringLiteral("E6–G5"));
    EXPECT_EQ(form.Check[5]->accessibleName(), QStringLiteral("B2–F2"));
}
