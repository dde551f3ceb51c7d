// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include "chordtestsupport.h"
#include "chordviewer.h"
#include "driver.h"
#include "frmhuvud.h"
#include "recorders.h"
#include "wiring.h"

namespace {

// The viewer is wired to the main form before each test, as in the program.
class ChordViewerTest : public testing::Test {
protected:
    // With the main form at 1500 and 6600 wide, the viewer opens at its right edge, 8100.
    ChordViewerTest() {
        main.setLeft(1500);
        main.setTop(3000);
        main.setWidth(6600);
        wireChordViewer(main, viewer);
    }

    // The user chooses "Ackord&visaren".
    void choose() { viewer.mnuFileShowackord_Click(); }

    // Calls the opening timer's handler directly, one tick per call, without waiting for a timer.
    void tickOpen(int ticks) {
        for (int i = 0; i < ticks; ++i)
            viewer.frmAckord()->TimerLoad_Timer();
    }
    // Stops as soon as the viewer has gone, since frmAckord() has no window to tick after that.
    void tickClose(int ticks) {
        for (int i = 0; i < ticks && viewer.window(); ++i)
            viewer.frmAckord()->TimerUnload_Timer();
    }

    // Members are set up in this order: chordFile needs folder, the menu entry needs main, and
    // viewer needs both main and chordFile.
    ChordFolder folder;
    QString chordFile = folder.write("A,2x02220\r\nC,2x32010\r\n");
    FrmHuvud main{[] { return 0.5; }};
    // The menu command whose check mark and enabled state the tests read.
    QAction& mnuFileShowackord = *entry(main, "mnuFileShowackord");
    ChordViewer viewer{main, chordFile};
};

TEST_F(ChordViewerTest, TheStartupCheckDisablesTheCommandWithoutAFile) {
    const struct {
        const char* what;
        bool makeFile, makeFolder, enabled;
    } cases[] = {
        {"a file", true, false, true},
        {"no file", false, false, false},
        {"a folder", false, true, false},
    };
    // Each case gets its own folder and main form, so the states of one case do not reach the
    // next.
    for (const auto& c : cases) {
        ChordFolder place;
        if (c.makeFile)
            place.write("A,2x02220\r\n");
        if (c.makeFolder)
            QDir(place.path("")).mkdir("ackord.dat");
        FrmHuvud form([] { return 0.5; });
        ChordViewer startup(form, place.path());
        // Only this check sets the command's enabled state; a folder under the file's name
        // disables it like a missing file.
        startup.checkChordFileAtStartup();
        EXPECT_EQ(entry(form, "mnuFileShowackord")->isEnabled(), c.enabled) << c.what;
    }
}

TEST_F(ChordViewerTest, TheCommandOpensAndClosesTheViewerAndKeepsTheMark) {
    EXPECT_EQ(viewer.window(), nullptr);
    choose();
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_TRUE(mnuFileShowackord.isChecked());
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_EQ(viewer.window()->Left(), 8100);
    EXPECT_EQ(viewer.window()->Top(), 3000);
    // Nine ticks of 300 reach the full width of 2700.
    tickOpen(9);
    EXPECT_EQ(viewer.window()->Width(), 2700);

    choose();
    EXPECT_FALSE(mnuFileShowackord.isChecked());
    QPointer<FrmAckord> closing = viewer.frmAckord();
    EXPECT_TRUE(closing->isClosing());
    // Closing takes nine ticks of 300 from 2700; after eight the window is still there.
    tickClose(8);
    EXPECT_EQ(viewer.window(), closing);
    tickClose(1);
    EXPECT_EQ(viewer.window(), nullptr);
    EXPECT_FALSE(closing->isVisible());
    // The closed window is deleted later; delivering the deferred deletions lets the QPointer show
    // that it is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
}

TEST_F(ChordViewerTest, ChosenAgainWhileClosingTheViewerOpensAgain) {
    choose();
    tickOpen(9);
    choose();
    // Four closing ticks from 2700 leave 1500.
    tickClose(4);
    ASSERT_EQ(viewer.window()->Width(), 1500);
    choose();
    EXPECT_TRUE(mnuFileShowackord.isChecked());
    EXPECT_FALSE(viewer.window()->isClosing());
    EXPECT_TRUE(viewer.window()->isOpening());
    // The opening goes on from 1500, so four ticks of 300 reach 2700 again.
    tickOpen(4);
    EXPECT_EQ(viewer.window()->Width(), 2700);
    EXPECT_FALSE(viewer.window()->isOpening());
    EXPECT_TRUE(viewer.window()->isVisible());
}

TEST_F(ChordViewerTest, ChosenWhileOpeningTheViewerClosesFromWhereItIs) {
    choose();
    // Five opening ticks leave 1500, so closing from there takes five ticks: four leave 300, the
    // fifth removes the window.
    tickOpen(5);
    choose();
    EXPECT_FALSE(mnuFileShowackord.isChecked());
    tickClose(4);
    EXPECT_NE(viewer.window(), nullptr);
    tickClose(1);
    EXPECT_EQ(viewer.window(), nullptr);
}

TEST_F(ChordViewerTest, EachOpeningReadsTheFileAfresh) {
    choose();
    EXPECT_EQ(viewer.frmAckord()->chordNames(), QStringList({"A", "C"}));
    // Index 2 is key C; a new opening must start again at key A.
    viewer.frmAckord()->cmbTon->setCurrentIndex(2);
    choose();
    tickClose(9);
    // The file changes between openings; the new viewer must read "B", not the two chords read
    // before.
    folder.write("B,2x24442\r\n");
    choose();
    EXPECT_EQ(viewer.frmAckord()->chordNames(), QStringList({"B"}));
    EXPECT_EQ(viewer.frmAckord()->cmbTon->currentText(), "A");
}

TEST_F(ChordViewerTest, AFileRemovedAfterStartupIsReportedWhenTheViewerOpens) {
    viewer.checkChordFileAtStartup();
    ASSERT_TRUE(mnuFileShowackord.isEnabled());
    // The startup check has already enabled the command, so only the opening can notice the
    // removed file.
    QFile::remove(chordFile);
    MessageBoxRecorder boxes;
    choose();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              "Ackordfilen " + QDir::toNativeSeparators(chordFile) + " finns inte.");
    ASSERT_NE(viewer.window(), nullptr);
    // The viewer still opens with one message and its placeholder label.
    EXPECT_EQ(viewer.frmAckord()->lblAckordNamn->text(), "Ackordnamn");
}

TEST_F(ChordViewerTest, TheShellsRequestsActOnlyOnAnOpenViewer) {
    // Without a viewer, close and closingStep do nothing, and the step reports itself done.
    viewer.close();
    EXPECT_TRUE(viewer.closingStep());
    EXPECT_EQ(viewer.window(), nullptr);

    viewer.open(false);
    ASSERT_NE(viewer.window(), nullptr);
    // Driven from outside, the closing stops the opening and shrinks from there.
    tickOpen(3);
    EXPECT_FALSE(viewer.closingStep());
    EXPECT_FALSE(viewer.window()->isOpening());
    EXPECT_EQ(viewer.window()->Width(), 600);
    EXPECT_FALSE(viewer.closingStep());
    EXPECT_TRUE(viewer.closingStep());
    EXPECT_EQ(viewer.window(), nullptr);
}

// Inside the viewer's boxes too, the menu keys open the program's menu, not
// the text menu of a box.
TEST_F(ChordViewerTest, TheMenuKeysInABoxOpenTheProgramsMenu) {
    // The viewer's window must be active for the key press to reach its boxes.
    choose();
    FrmAckord* frm = viewer.frmAckord();
    ASSERT_NE(frm, nullptr);
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    for (QWidget* box :
         {static_cast<QWidget*>(frm->cmbTon), static_cast<QWidget*>(frm->cmbAckord)}) {
        box->setFocus();
        // Shift+F10 is the menu key; it must show the main form's menu, which is hidden again
        // before the next box.
        QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(main.menu().menu()->isVisible());
        main.menu().menu()->hide();
    }
}

TEST_F(ChordViewerTest, TheShippedChordFileOpensWithoutMessageAndChordsForEveryKey) {
    FrmHuvud form([] { return 0.5; });
    // Given no file path, the viewer reads the chord file shipped with the program.
    ChordViewer shipped(form);
    wireChordViewer(form, shipped);
    shipped.checkChordFileAtStartup();
    EXPECT_TRUE(entry(form, "mnuFileShowackord")->isEnabled());
    shipped.mnuFileShowackord_Click();
    FrmAckord* frm = shipped.frmAckord();
    ASSERT_NE(frm, nullptr);
    // Each key is chosen and its click handler called directly, as the user's choice would.
    for (int key = 0; key < frm->cmbTon->count(); ++key) {
        frm->cmbTon->setCurrentIndex(key);
        frm->cmbTon_Click();
        // More than three chords for every key, and the first one shown has a thick string.
        EXPECT_GT(frm->cmbAckord->count(), 3) << frm->cmbTon->currentText().toStdString();
        EXPECT_NE(frm->diagram().thickString, 0);
    }
}

}  // namespace
