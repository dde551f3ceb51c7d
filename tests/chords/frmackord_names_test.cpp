// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QScreen>
#include <memory>

#include "chooserbox.h"
#include "chordtestsupport.h"
#include "frmackord.h"

namespace {

// Long chord names in the chord box and in its drop-down list.
class LongChordNames : public testing::Test {
protected:
    // Creating a new form replaces the one before, so a test may load twice; the chord file is
    // written into the test's own folder.
    FrmAckord& load(const QByteArray& chordFile) {
        frm = std::make_unique<FrmAckord>(folder.write(chordFile));
        frm->Form_Load(main);
        return *frm;
    }

    // This cast relies on cmbAckord being a ChooserBox, whose shownText is the text actually
    // drawn.
    ChooserBox* chordBox() const { return static_cast<ChooserBox*>(frm->cmbAckord); }

    ChordFolder folder;
    // A main window of fixed size for the form to place itself by.
    KWindow main{QSize(440, 254)};
    std::unique_ptr<FrmAckord> frm;
};

TEST_F(LongChordNames, TheBoxShowsANameFromItsStartAndElidesItsEnd) {
    // The quoted name holds a comma and is wider than the box, so the box must cut it.
    load("\"A, dur med komma\",2x02220\r\nAm,2x02210\r\n");
    ASSERT_EQ(frm->cmbAckord->currentText(), "A, dur med komma");
    const QString shown = chordBox()->shownText();
    EXPECT_TRUE(shown.startsWith("A, dur")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();

    // A short name is shown whole, without an ellipsis.
    frm->cmbAckord->setCurrentIndex(1);
    EXPECT_EQ(chordBox()->shownText(), "Am");
}

TEST_F(LongChordNames, TheListIsAsWideAsItsLongestNameUpToTheScreen) {
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    const QString name = "A, dur med komma och lite till";
    // The long name is the second row, so the list's row 1 must be as wide as that name.
    load("Am,2x02210\r\n\"" + name.toUtf8() + "\",2x02220\r\n");
    QComboBox* box = frm->cmbAckord;
    QAbstractItemView* list = box->view();
    box->showPopup();
    EXPECT_GE(list->visualRect(list->model()->index(1, 0)).width(),
              list->fontMetrics().horizontalAdvance(name));
    box->hidePopup();

    // A name of 901 characters is wider than any screen, so the drop-down window is limited to the
    // screen's width.
    load("Am,2x02210\r\nA" + QByteArray(900, 'm') + ",2x02220\r\n");
    // load made a new form, so the box pointer is taken again.
    box = frm->cmbAckord;
    box->showPopup();
    EXPECT_EQ(box->view()->window()->width(), screenWidth);
    box->hidePopup();
}

}  // namespace
