#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

#include "chordtestsupport.h"
#include "chordviewer.h"
#include "recorders.h"

namespace {

class ChordViewerTest : public testing::Test {
protected:
    ChordViewerTest() {
        main.setLeft(1500);
        main.setTop(3000);
        main.setWidth(6600);
        mnuFileShowackord.setCheckable(true);
    }

    // The user chooses "Ackord&visaren".
    void choose() { viewer.mnuFileShowackord_Click(); }

    void tickOpen(int ticks) {
        for (int i = 0; i < ticks; ++i)
            viewer.window()->TimerLoad_Timer();
    }
    void tickClose(int ticks) {
        for (int i = 0; i < ticks && viewer.window(); ++i)
            viewer.window()->TimerUnload_Timer();
    }

    ChordFolder folder;
    QString chordFile = folder.write("A,2x02220\r\nC,2x32010\r\n");
    KWindow main{QSize(440, 254)};
    QAction mnuFileShowackord{"Ackord&visaren"};
    ChordViewer viewer{main, &mnuFileShowackord, chordFile};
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
    for (const auto& c : cases) {
        ChordFolder place;
        if (c.makeFile)
            place.write("A,2x02220\r\n");
        if (c.makeFolder)
            QDir(place.path("")).mkdir("ackord.dat");
        QAction command;
        ChordViewer startup(main, &command, place.path());
        startup.checkChordFileAtStartup();
        EXPECT_EQ(command.isEnabled(), c.enabled) << c.what;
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
    tickOpen(9);
    EXPECT_EQ(viewer.window()->Width(), 2700);

    choose();
    EXPECT_FALSE(mnuFileShowackord.isChecked());
    QPointer<FrmAckord> closing = viewer.window();
    EXPECT_TRUE(closing->TimerUnload->isActive());
    tickClose(8);
    EXPECT_EQ(viewer.window(), closing);
    tickClose(1);
    EXPECT_EQ(viewer.window(), nullptr);
    EXPECT_FALSE(closing->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
}

TEST_F(ChordViewerTest, ChosenAgainWhileClosingTheViewerOpensAgain) {
    choose();
    tickOpen(9);
    choose();
    tickClose(4);
    ASSERT_EQ(viewer.window()->Width(), 1500);
    choose();
    EXPECT_TRUE(mnuFileShowackord.isChecked());
    EXPECT_FALSE(viewer.window()->TimerUnload->isActive());
    EXPECT_TRUE(viewer.window()->TimerLoad->isActive());
    tickOpen(4);
    EXPECT_EQ(viewer.window()->Width(), 2700);
    EXPECT_FALSE(viewer.window()->TimerLoad->isActive());
    EXPECT_TRUE(viewer.window()->isVisible());
}

TEST_F(ChordViewerTest, ChosenWhileOpeningTheViewerClosesFromWhereItIs) {
    choose();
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
    EXPECT_EQ(viewer.window()->lstAckord, QStringList({"A", "C"}));
    viewer.window()->cmbTon->setCurrentIndex(2);
    choose();
    tickClose(9);
    folder.write("B,2x24442\r\n");
    choose();
    EXPECT_EQ(viewer.window()->lstAckord, QStringList({"B"}));
    EXPECT_EQ(viewer.window()->cmbTon->currentText(), "A");
}

TEST_F(ChordViewerTest, AFileRemovedAfterStartupIsReportedWhenTheViewerOpens) {
    viewer.checkChordFileAtStartup();
    ASSERT_TRUE(mnuFileShowackord.isEnabled());
    QFile::remove(chordFile);
    MessageBoxRecorder boxes;
    choose();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              "Ackordfilen " + QDir::toNativeSeparators(chordFile) + " finns inte.");
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_EQ(viewer.window()->lblAckordNamn->text(), "Ackordnamn");
}

TEST_F(ChordViewerTest, TheShellsRequestsActOnlyOnAnOpenViewer) {
    viewer.startClosing();
    viewer.stopOpening();
    viewer.unload();
    EXPECT_EQ(viewer.window(), nullptr);

    viewer.open(false);
    ASSERT_NE(viewer.window(), nullptr);
    viewer.stopOpening();
    EXPECT_FALSE(viewer.window()->TimerLoad->isActive());
    viewer.unload();
    EXPECT_EQ(viewer.window(), nullptr);
}

TEST_F(ChordViewerTest, TheShippedChordFileOpensWithoutMessageAndChordsForEveryKey) {
    QAction command;
    command.setCheckable(true);
    ChordViewer shipped(main, &command);
    shipped.checkChordFileAtStartup();
    EXPECT_TRUE(command.isEnabled());
    shipped.mnuFileShowackord_Click();
    FrmAckord* frm = shipped.window();
    ASSERT_NE(frm, nullptr);
    for (int key = 0; key < frm->cmbTon->count(); ++key) {
        frm->cmbTon->setCurrentIndex(key);
        frm->cmbTon_Click();
        EXPECT_GT(frm->cmbAckord->count(), 3) << frm->cmbTon->currentText().toStdString();
        EXPECT_NE(frm->diagram().thickString, 0);
    }
}

}  // namespace
