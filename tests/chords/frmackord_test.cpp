// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "chordtestsupport.h"
#include "frmackord.h"
#include "recorders.h"
#include "translation.h"

namespace {

// The box's item texts in their order.
QStringList items(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Picks an item from the box's drop-down list with the mouse, as the user does.
void choose(QComboBox* box, const QString& item) {
    // ASSERT in a void helper ends only this helper; the calling test goes on and fails.
    const int index = box->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    box->showPopup();
    QAbstractItemView* list = box->view();
    const QRect row = list->visualRect(list->model()->index(index, 0));
    // A click on the item's row in the list, at its centre.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    // The list closes when the click has chosen an item.
    ASSERT_FALSE(list->isVisible());
}

class FrmAckordTest : public testing::Test {
protected:
    // The main form's place and size, from which the chord window places itself.
    FrmAckordTest() {
        main.setLeft(1500);
        main.setTop(3000);
        main.setWidth(6600);
        main.setHeight(3840);
    }

    // Each load writes the file and makes a new form, replacing the one before.
    FrmAckord& load(const QByteArray& chordFile) {
        frm = std::make_unique<FrmAckord>(folder.write(chordFile));
        frm->Form_Load(main);
        return *frm;
    }

    // What the window draws, in the notation of the diagram tests: the
    // thick string, then each string's cross ("x"), dot top, or nothing ("-").
    QString drawn() const {
        QStringList marks;
        for (int n = 0; n < StringCount; ++n) {
            // The thick string is drawn with width 3 and put first; without one the text starts
            // with the first string's mark.
            if (frm->GitStrang[n]->thickness() == 3)
                marks.prepend(QString::number(n + 1));
            // A cross is two lines; both must be shown or both hidden.
            const bool cross = !frm->kryss1[n]->isHidden();
            EXPECT_EQ(cross, !frm->kryss2[n]->isHidden());
            // A shown dot is written by its y position, the same top as in the diagram tests.
            marks << (cross                       ? QStringLiteral("x")
                      : frm->Prick[n]->isHidden() ? QStringLiteral("-")
                                                  : QString::number(frm->Prick[n]->y()));
        }
        return marks.join(' ');
    }

    ChordFolder folder;
    KWindow main{QSize(440, 254)};
    std::unique_ptr<FrmAckord> frm;
};

// Chords for several keys in file order, with "Am" twice and "am" in lower case, which is not
// listed under key A.
const QByteArray SomeChords =
    "C,2x32010\r\nAm,2x02210\r\nB,2x24442\r\nA7,2x02020\r\nam,2x02210\r\n"
    "Ab,1466544\r\nAm,2x02210\r\nD,3xx0232\r\n";

// The window starts at the main form's right edge with width 0, because it opens by growing.
TEST_F(FrmAckordTest, LoadPlacesTheWindowAndShowsTheFirstChordOfKeyA) {
    load(SomeChords);
    EXPECT_EQ(frm->Left(), 1500 + 6600);
    EXPECT_EQ(frm->Top(), 3000);
    EXPECT_EQ(frm->Width(), 0);
    EXPECT_EQ(frm->Height(), 3315);
    EXPECT_TRUE(frm->isOpening());
    EXPECT_EQ(frm->chordNames().size(), 8);
    EXPECT_EQ(frm->cmbTon->currentText(), "A");
    EXPECT_EQ(items(frm->cmbAckord), QStringList({"Am", "A7", "Ab", "Am"}));
    EXPECT_EQ(frm->cmbAckord->currentText(), "Am");
    EXPECT_EQ(frm->lblAckordNamn->text(), "Am");
    // Key A's first chord "Am" (2x02210): string 2 thick, a cross, an open string and dots at
    // frets 2, 2, 1.
    EXPECT_EQ(drawn(), "2 x - 99 99 83 -");
}

// The window's color, the key list and the places of all controls are checked against fixed
// values.
TEST_F(FrmAckordTest, ControlsStandWhereTheyAreDesigned) {
    load(SomeChords);
    EXPECT_EQ(frm->palette().color(QPalette::Window), QColor(66, 132, 247));
    EXPECT_EQ(items(frm->cmbTon), QStringList({"A", "B", "C", "D", "E", "F", "G"}));
    const struct {
        const char* name;
        QRect actual, designed;
    } boxes[] = {
        {"Shape1", frm->Shape1->geometry(), {0, 0, 180, 221}},
        {"picTitle", frm->picTitle->geometry(), {84, 1, 77, 17}},
        {"cmbTon", frm->cmbTon->geometry(), {16, 24, 57, 21}},
        {"cmbAckord", frm->cmbAckord->geometry(), {84, 24, 77, 21}},
        {"GitBandBla", frm->GitBandBla->geometry(), {56, 76, 61, 5}},
    };
    for (const auto& b : boxes)
        EXPECT_EQ(b.actual, b.designed) << b.name;
    EXPECT_EQ(frm->lblAckordNamn->pos(), QPoint(56, 48));
    for (int n = 1; n <= 6; ++n) {
        // Strings are 12 apart from x = 56; each cross spans 4 on either side of its string, and
        // each dot starts 8 left of it.
        const int x = 56 + 12 * (n - 1);
        EXPECT_EQ(frm->GitStrang[n - 1]->from(), QPoint(x, 77));
        EXPECT_EQ(frm->GitStrang[n - 1]->to(), QPoint(x, 208));
        EXPECT_EQ(frm->kryss2[n - 1]->from(), QPoint(x - 4, 64));
        EXPECT_EQ(frm->kryss2[n - 1]->to(), QPoint(x + 4, 72));
        EXPECT_EQ(frm->kryss1[n - 1]->from(), QPoint(x - 4, 72));
        EXPECT_EQ(frm->kryss1[n - 1]->to(), QPoint(x + 4, 64));
        EXPECT_EQ(frm->kryss1[n - 1]->thickness(), 2);
        EXPECT_EQ(frm->Prick[n - 1]->geometry().topLeft().x(), 48 + 12 * (n - 1));
        EXPECT_EQ(frm->Prick[n - 1]->size(), QSize(17, 11));
    }
    for (int f = 1; f <= 8; ++f) {
        // Fret lines are 16 apart from y = 96.
        const int y = 96 + 16 * (f - 1);
        EXPECT_EQ(frm->GitBand[f - 1]->from(), QPoint(56, y));
        EXPECT_EQ(frm->GitBand[f - 1]->to(), QPoint(116, y));
    }
}

TEST_F(FrmAckordTest, KeyStepListsTheKeysChordsInFileOrder) {
    load(SomeChords);
    const struct {
        const char* key;
        QStringList chords;
        QString drawn;
    } keys[] = {
        {"B", {"B"}, "2 x 99 131 131 131 99"},
        {"C", {"C"}, "2 x 115 99 - 83 -"},
        {"D", {"D"}, "3 x x - 99 115 99"},
        {"A", {"Am", "A7", "Ab", "Am"}, "2 x - 99 99 83 -"},
    };
    for (const auto& k : keys) {
        // Each key is chosen with the mouse; the first chord in the list is shown in the label and
        // drawn.
        choose(frm->cmbTon, k.key);
        EXPECT_EQ(items(frm->cmbAckord), k.chords) << k.key;
        EXPECT_EQ(frm->lblAckordNamn->text(), k.chords.front()) << k.key;
        EXPECT_EQ(drawn(), k.drawn) << k.key;
    }
}

TEST_F(FrmAckordTest, ChordStepShowsTheChosenChord) {
    load(SomeChords);
    // "Ab" (1466544): string 1 thick, frets 4, 6, 6, 5, 4, 4 give tops 131, 163, 163, 147, 131,
    // 131.
    choose(frm->cmbAckord, "Ab");
    EXPECT_EQ(frm->lblAckordNamn->text(), "Ab");
    EXPECT_EQ(drawn(), "1 131 163 163 147 131 131");
    choose(frm->cmbAckord, "A7");
    EXPECT_EQ(frm->lblAckordNamn->text(), "A7");
    EXPECT_EQ(drawn(), "2 x - 99 - 99 -");
}

TEST_F(FrmAckordTest, TypingIntoTheBoxesHasNoEffect) {
    load(SomeChords);
    // Text typed into the boxes and confirmed with Return must not change the key, the list or the
    // chord shown.
    QTest::keyClicks(frm->cmbTon->lineEdit(), "C");
    QTest::keyClick(frm->cmbTon->lineEdit(), Qt::Key_Return);
    QTest::keyClicks(frm->cmbAckord->lineEdit(), "A7");
    QTest::keyClick(frm->cmbAckord->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(frm->cmbTon->currentText(), "A");
    EXPECT_EQ(frm->cmbTon->count(), 7);
    EXPECT_EQ(items(frm->cmbAckord), QStringList({"Am", "A7", "Ab", "Am"}));
    EXPECT_EQ(frm->lblAckordNamn->text(), "Am");
}

TEST_F(FrmAckordTest, AFingeringWithoutThickStringIsReportedEachTimeAndStillDrawn) {
    MessageBoxRecorder boxes;
    // Key A has no chords in this file, so loading shows nothing to report.
    load("C7,7x32310\r\nC,2x32010\r\n");
    EXPECT_TRUE(boxes.boxes.empty());
    // "C7" comes first under C; its 7 names no string, so it is reported once and still drawn
    // without a thick string.
    choose(frm->cmbTon, "C");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].parent, frm.get());
    EXPECT_EQ(boxes.boxes[0].title, "Klangvik");
    EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(boxes.boxes[0].text.contains("7x32310"));
    EXPECT_EQ(drawn(), "x 115 99 115 83 -");
    choose(frm->cmbAckord, "C");
    // Showing "C7" again reports it again.
    choose(frm->cmbAckord, "C7");
    EXPECT_EQ(boxes.boxes.size(), 2u);
}

TEST_F(FrmAckordTest, AKeyWithoutChordsShowsNoChordAndTheWindowGoesOn) {
    load(SomeChords);
    // Key F has no chords: the chord box is empty and the label shows its placeholder.
    choose(frm->cmbTon, "F");
    EXPECT_EQ(frm->cmbAckord->count(), 0);
    EXPECT_EQ(frm->cmbAckord->currentText(), "");
    EXPECT_EQ(frm->lblAckordNamn->text(), "Ackordnamn");
    EXPECT_EQ(drawn(), "- - - - - -");
    // A key with chords afterwards is drawn as usual.
    choose(frm->cmbTon, "D");
    EXPECT_EQ(frm->lblAckordNamn->text(), "D");
    EXPECT_EQ(drawn(), "3 x x - 99 115 99");
}

TEST_F(FrmAckordTest, AnEmptyFileGivesAnEmptyWindowWithoutMessage) {
    // An empty file is no error: no message, no chords.
    load("");
    EXPECT_EQ(frm->cmbAckord->count(), 0);
    EXPECT_EQ(frm->lblAckordNamn->text(), "Ackordnamn");
    EXPECT_EQ(drawn(), "- - - - - -");
}

TEST_F(FrmAckordTest, AFileErrorIsReportedOnceAndTheReadChordsAreShown) {
    MessageBoxRecorder boxes;
    load("A,2x02220\r\nAm,2x02210\r\nC\r\n");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].parent, frm.get());
    EXPECT_EQ(boxes.boxes[0].title, "Klangvik");
    EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Critical);
    // The message names the file, with the platform's separators, and the line.
    EXPECT_TRUE(boxes.boxes[0].text.contains(QDir::toNativeSeparators(folder.path())));
    EXPECT_TRUE(boxes.boxes[0].text.contains("rad 3"));
    // The chords read before the error stay and are shown.
    EXPECT_EQ(frm->chordNames(), QStringList({"A", "Am"}));
    EXPECT_EQ(items(frm->cmbAckord), QStringList({"A", "Am"}));
    EXPECT_EQ(frm->lblAckordNamn->text(), "A");
}

TEST_F(FrmAckordTest, OpensInNineTicksToTheFramesWidth) {
    load(SomeChords);
    // Each tick adds 300 until the ninth reaches 2700, where the opening ends.
    for (int tick = 1; tick <= 9; ++tick) {
        EXPECT_TRUE(frm->isOpening()) << tick;
        frm->TimerLoad_Timer();
        EXPECT_EQ(frm->Width(), 300 * tick);
    }
    EXPECT_FALSE(frm->isOpening());
}

TEST_F(FrmAckordTest, ClosesInNineTicksFromTheFullWidth) {
    load(SomeChords);
    while (frm->isOpening())
        frm->TimerLoad_Timer();
    // closed is counted from here, after the opening has ended.
    QSignalSpy unloaded(frm.get(), &FrmAckord::closed);
    frm->startClosing();
    for (int tick = 1; tick <= 8; ++tick)
        frm->TimerUnload_Timer();
    // Eight ticks leave 300, and closed has not been sent yet.
    EXPECT_EQ(frm->Width(), 300);
    EXPECT_EQ(unloaded.count(), 0);
    // The ninth tick reaches 0, sends closed once and ends the closing.
    frm->TimerUnload_Timer();
    EXPECT_EQ(frm->Width(), 0);
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_FALSE(frm->isClosing());
}

TEST_F(FrmAckordTest, AClosingDuringTheOpeningStopsItAndShrinksFromThere) {
    load(SomeChords);
    // Five ticks leave 1500.
    for (int tick = 1; tick <= 5; ++tick)
        frm->TimerLoad_Timer();
    ASSERT_EQ(frm->Width(), 1500);
    QSignalSpy unloaded(frm.get(), &FrmAckord::closed);
    frm->startClosing();
    // The first closing tick ends the opening and takes 300 off, giving 1200.
    frm->TimerUnload_Timer();
    EXPECT_FALSE(frm->isOpening());
    EXPECT_EQ(frm->Width(), 1200);
    for (int tick = 2; tick <= 4; ++tick)
        frm->TimerUnload_Timer();
    EXPECT_EQ(unloaded.count(), 0);
    // The fifth closing tick reaches 0 and sends closed.
    frm->TimerUnload_Timer();
    EXPECT_EQ(unloaded.count(), 1);
}

TEST_F(FrmAckordTest, AnyMouseButtonOnTheTitleDragsTheWindow) {
    load(SomeChords);
    while (frm->isOpening())
        frm->TimerLoad_Timer();
    frm->show();
    const QPoint start = frm->pos();
    // A right-button press on the title starts a drag.
    QTest::mousePress(frm->picTitle, Qt::RightButton, {}, {10, 10});
    QTest::mouseMove(frm->picTitle, {30, 15});
    QTest::mouseRelease(frm->picTitle, Qt::RightButton, {}, {30, 15});
    // The window moves by the mouse's movement, 20 across and 5 down.
    EXPECT_EQ(frm->pos(), start + QPoint(20, 5));
}

}  // namespace

TEST_F(FrmAckordTest, EscapeAsksForTheClosing) {
    load(SomeChords);
    QSignalSpy asked(frm.get(), &FrmAckord::closeRequested);
    // Escape sends closeRequested once.
    QTest::keyClick(frm.get(), Qt::Key_Escape);
    EXPECT_EQ(asked.count(), 1);
}

// Low E first, as the diagram shows it, numbered as guitarists do: the low E
// is string 6.
TEST_F(FrmAckordTest, TheGripIsReadInWordsWithTheGuitaristsNumbers) {
    // "A7" (2x02020): the first mark after the thick string is string 6, so "x" is string 6 muted
    // and the frets 2 are strings 4 and 2.
    const struct {
        const char* language;
        const char* words;
    } cases[] = {
        {"sv",
         "sträng 6 tyst, sträng 5 öppen, sträng 4 band 2, sträng 3 öppen, sträng 2 band 2, "
         "sträng 1 öppen"},
        {"en",
         "string 6 muted, string 5 open, string 4 fret 2, string 3 open, string 2 fret 2, "
         "string 1 open"},
    };
    for (const auto& c : cases) {
        // The translation lasts for this iteration, and the form is loaded while it is in use.
        const ProgramTranslation translation(QString::fromLatin1(c.language));
        ASSERT_TRUE(translation.isLoaded()) << c.language;
        load(SomeChords);
        choose(frm->cmbAckord, "A7");
        // Told by either box, whichever has the keys.
        for (QComboBox* box : {frm->cmbTon, frm->cmbAckord})
            EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description),
                      QString::fromUtf8(c.words))
                << c.language;
    }
}

// The boxes are named by what they choose, read as not editable, and offer
// no text menu of their own.
TEST_F(FrmAckordTest, TheBoxesAreNamedByPurposeAndNotEditable) {
    const struct {
        const char* language;
        const char* key;
        const char* chord;
    } cases[] = {{"sv", "Grundton", "Ackord"}, {"en", "Root", "Chord"}};
    // Names are checked in each language with its own form.
    for (const auto& c : cases) {
        const ProgramTranslation translation(QString::fromLatin1(c.language));
        ASSERT_TRUE(translation.isLoaded()) << c.language;
        load(SomeChords);
        const std::pair<QComboBox*, const char*> boxes[] = {{frm->cmbTon, c.key},
                                                            {frm->cmbAckord, c.chord}};
        for (auto [box, name] : boxes) {
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
            EXPECT_EQ(read->role(), QAccessible::ComboBox) << name;
            EXPECT_EQ(read->text(QAccessible::Name), QString::fromUtf8(name));
            EXPECT_FALSE(read->state().editable) << name;
            // A keyboard menu request goes to the box and to its line edit, and neither may open a
            // popup.
            for (QWidget* target : std::initializer_list<QWidget*>{box, box->lineEdit()}) {
                QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                          target->mapToGlobal(QPoint(2, 2)));
                QApplication::sendEvent(target, &menuKey);
                EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name;
                // Any popup that did open is closed so the next check starts without one.
                if (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();
            }
        }
    }
}
