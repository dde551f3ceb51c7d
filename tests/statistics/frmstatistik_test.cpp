// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "frmstatistik.h"

namespace {

// Pitch codes count the natural steps of the staff, so C4 = 14 is four steps below G4 = 18; a code
// ending in .5 lies between two naturals and is named by the sign given with it, as Bb3 and F#4
// are below.
constexpr PitchCode C4 = 14, G4 = 18, A4 = 19, FSharp4 = 17.5, Bb3 = 12.5;

// A wrong answer is recorded as A4, whatever was asked, so each mix-up in these tests reads as an
// answer of A4.
AnswerRecord answer(PitchCode asked, bool correct, qint32 readingMs, Sign sign = Sign::None) {
    AnswerRecord r;
    r.asked = asked;
    r.askedSign = sign;
    r.answered = correct ? asked : A4;
    r.correct = correct;
    r.readingMs = readingMs;
    return r;
}

// The names a screen reader hears for the notes of the drawing.
QStringList noteNames(const FrmStatistik& frm) {
    // The drawing must appear to a screen reader as one List whose children are its notes; the
    // role, parent and index checks make sure the items can be walked as well as read.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(frm.picNoter);
    EXPECT_EQ(list->role(), QAccessible::List);
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* item = list->child(i);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(list->indexOfChild(item), i);
        names << item->text(QAccessible::Name);
    }
    return names;
}

// The colour is read from a fresh grab at the centre of the note head's rectangle, so the test
// sees what the widget paints; placeOf is dereferenced, so the pitch and sign must name a place of
// the staff.
QColor drawnColour(const FrmStatistik& frm, PitchCode code, Sign sign) {
    const QRect head = heatNoteRect(*placeOf(code, sign));
    return frm.picNoter->grab().toImage().pixelColor(head.center());
}

// The English translation of the window's texts.
class English : public QTranslator {
public:
    // Only the two source texts the tests need are translated; an empty result leaves every other
    // text in Swedish. The name test expects "2.0" rather than "2,0", which follows from
    // translating "sv_SE" to "en_GB".
    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        if (text == QStringLiteral("sv_SE"))
            return QStringLiteral("en_GB");
        if (text == QStringLiteral("%1: %2 av %3 rätt, median %4 s"))
            return QStringLiteral("%1: %2 of %3 right, median %4 s");
        return {};
    }
    // No file is loaded, so the translator reports itself non-empty; its texts come from translate
    // alone.
    bool isEmpty() const override { return false; }
};

class FrmStatistikTest : public testing::Test {
protected:
    // G4 mostly right, F#4 always, Bb3 never.
    void answerSome() {
        // These give G4 3 of 4 right with times 1000, 1200, 5000 and 1200, whose median is (1200 +
        // 1200) / 2 = 1200 ms; F#4 1 of 1 at 1500 ms; and Bb3 0 of 2 with median (1800 + 2200) / 2
        // = 2000 ms.
        for (const AnswerRecord& r :
             {answer(G4, true, 1000), answer(G4, true, 1200), answer(G4, false, 5000),
              answer(G4, true, 1200), answer(FSharp4, true, 1500, Sign::Sharp),
              answer(Bb3, false, 1800, Sign::Flat), answer(Bb3, false, 2200, Sign::Flat)})
            stats.add(r);
    }

    // Each test starts from empty statistics, which the window is built on and reads again on
    // refresh.
    Statistics stats;
    KWindow main{QSize(440, 254)};
};

// Items come in rising pitch, not in answer order, and the untranslated names write the median
// with a decimal comma.
TEST_F(FrmStatistikTest, EachNoteIsAnItemNamedWithItsFigures) {
    answerSome();
    FrmStatistik frm(stats);
    EXPECT_EQ(noteNames(frm),
              QStringList({"Bb3: 0 av 2 rätt, median 2,0 s", "F#4: 1 av 1 rätt, median 1,5 s",
                           "G4: 3 av 4 rätt, median 1,2 s"}));
}

// The translator is installed only while the window is built and its names are read, and it is
// removed before the checks, so later tests see Swedish texts even if a check fails.
TEST_F(FrmStatistikTest, TheEnglishNamesUseTheTranslationsNumbers) {
    answerSome();
    English english;
    QCoreApplication::installTranslator(&english);
    FrmStatistik frm(stats);
    const QStringList names = noteNames(frm);
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(names,
              QStringList({"Bb3: 0 of 2 right, median 2.0 s", "F#4: 1 of 1 right, median 1.5 s",
                           "G4: 3 of 4 right, median 1.2 s"}));
}

// 1234 answers of 1234500 ms each: the counts appear as plain "1234" with no grouping, and the
// median 1234500 ms becomes "1234,5 s".
TEST_F(FrmStatistikTest, CountsArePlainNumbers) {
    for (int i = 0; i < 1234; ++i)
        stats.add(answer(C4, true, 1234500));
    FrmStatistik frm(stats);
    EXPECT_EQ(noteNames(frm), QStringList({"C4: 1234 av 1234 rätt, median 1234,5 s"}));
}

// Bb3 at 0 of 2 is pure red, F#4 at 1 of 1 pure green, and G4 at 3 of 4 is (128, 255, 0), as
// HeatColour below traces; A4 has no answers, so its head's centre shows the background.
TEST_F(FrmStatistikTest, WeakNotesAreRedAndStrongOnesGreen) {
    answerSome();
    FrmStatistik frm(stats);
    EXPECT_EQ(drawnColour(frm, Bb3, Sign::Flat), QColor(255, 0, 0));
    EXPECT_EQ(drawnColour(frm, FSharp4, Sign::Sharp), QColor(0, 255, 0));
    EXPECT_EQ(drawnColour(frm, G4, Sign::None), QColor(128, 255, 0));
    // A place without answers shows the bare staff.
    EXPECT_EQ(drawnColour(frm, A4, Sign::None), WindowBlue);
}

// With no answers only the empty label speaks: there are no note items, no mix-ups and no rounds
// in the chart.
TEST_F(FrmStatistikTest, WithoutAnswersItSaysSo) {
    FrmStatistik frm(stats);
    EXPECT_FALSE(frm.lblTom->isHidden());
    EXPECT_EQ(frm.lblTom->text(), "Inga svar ännu");
    EXPECT_TRUE(noteNames(frm).isEmpty());
    EXPECT_TRUE(frm.lblForvaxlingLista->text().isEmpty());
    EXPECT_TRUE(frm.picOmgangar->rounds().empty());
}

// The window is built before any answer, so everything below comes from refresh reading the
// statistics again; one wrong G4 at 900 ms gives 0 of 1, red, and a single mix-up.
TEST_F(FrmStatistikTest, ARefreshShowsTheLatestAnswer) {
    FrmStatistik frm(stats);
    stats.add(answer(G4, false, 900));
    frm.refresh();
    EXPECT_TRUE(frm.lblTom->isHidden());
    EXPECT_EQ(noteNames(frm), QStringList({"G4: 0 av 1 rätt, median 0,9 s"}));
    EXPECT_EQ(drawnColour(frm, G4, Sign::None), QColor(255, 0, 0));
    EXPECT_EQ(frm.lblForvaxlingLista->text(), "G4 besvarad som A4");
    EXPECT_EQ(frm.lblForvaxlingAntal->text(), "1");

    // G4 now has 900 and 1100 ms, median 1000 ms, and 1 of 2 right, which is yellow; C4 comes
    // first by its lower pitch.
    stats.add(answer(G4, true, 1100));
    stats.add(answer(C4, true, 700));
    frm.refresh();
    EXPECT_EQ(noteNames(frm),
              QStringList({"C4: 1 av 1 rätt, median 0,7 s", "G4: 1 av 2 rätt, median 1,0 s"}));
    EXPECT_EQ(drawnColour(frm, G4, Sign::None), QColor(255, 255, 0));
}

// Rounds of 16 answers with noteIndex 0 to 15, each at 1000 ms; the chart keeps only the latest
// RoundChart::Shown of them.
TEST_F(FrmStatistikTest, TheChartShowsTheLatestRounds) {
    for (int r = 0; r < RoundChart::Shown + 3; ++r) {
        for (int i = 0; i < 16; ++i) {
            // Round r has r % 17 right answers, so no round has more than its 16 notes.
            AnswerRecord a = answer(G4, i < r % 17, 1000);
            a.noteIndex = qint8(i);
            stats.add(a);
        }
    }
    FrmStatistik frm(stats);
    const std::vector<RoundScore>& shown = frm.picOmgangar->rounds();
    // The oldest round shown is the fourth one written, with 3 right.
    ASSERT_EQ(shown.size(), size_t(RoundChart::Shown));
    EXPECT_EQ(shown.front().score, 3);
    EXPECT_EQ(shown.back().score, 1);  // the nineteenth round, 18 % 17 right
    // Sixteen notes at 1000 ms each make 16 s, which is 60 notes per minute.
    EXPECT_EQ(frm.picOmgangar->accessibleDescription(),
              "Senaste omgången: 1 av 16 rätt, 60 noter per minut");
}

// C4 is mistaken three times and G4 once, so C4's mix-up comes first; the typed letter h is listed
// as H.
TEST_F(FrmStatistikTest, ConfusionsListTheMostFrequentFirst) {
    for (int i = 0; i < 3; ++i)
        stats.add(answer(C4, false, 1000));
    AnswerRecord typed = answer(G4, false, 1000);
    typed.typed = U'h';
    stats.add(typed);
    FrmStatistik frm(stats);
    EXPECT_EQ(frm.lblForvaxlingLista->text(), "C4 besvarad som A4\nG4 besvarad som H");
    EXPECT_EQ(frm.lblForvaxlingAntal->text(), "3\n1");
    // For a screen reader each mix-up is one item, in words.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(frm.lblForvaxlingLista);
    // The mix-up label reads out as a List named for its heading, with one child per mix-up.
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "Vanligaste förväxlingar");
    QStringList items;
    for (int i = 0; i < list->childCount(); ++i)
        items << list->child(i)->text(QAccessible::Name);
    // Read aloud, the answer given comes first, and a count of one is said in words as "en gång".
    EXPECT_EQ(items, QStringList({"A4 i stället för C4, 3 gånger", "H i stället för G4, en gång"}));
}

// The statistics window opens beside the main window, taking the main window's left edge as its
// own right edge.
TEST_F(FrmStatistikTest, OpensFromTheMainWindowsLeftEdgeAndShutsAgain) {
    main.setLeft(10500);
    main.setTop(3000);
    main.setWidth(6600);
    FrmStatistik frm(stats);
    frm.Form_Load(main);
    EXPECT_TRUE(frm.isVisible());
    int ticks = 0;
    // The 100-tick cap keeps an animation that never ends from hanging the test; on every tick the
    // right edge stays at 10500 while the width grows.
    while (frm.isOpening() && ticks < 100) {
        frm.TimerLoad_Timer();
        ++ticks;
        EXPECT_EQ(frm.Left() + frm.Width(), 10500);
    }
    // Opening takes 17 ticks and ends at the full open width, level with the main window's top.
    EXPECT_EQ(ticks, 17);
    EXPECT_EQ(frm.Width(), StatisticsOpenWidth);
    EXPECT_EQ(frm.Top(), 3000);

    QSignalSpy closed(&frm, &FrmStatistik::closed);
    frm.startClosing();
    for (ticks = 0; frm.isClosing() && ticks < 100; ++ticks)
        frm.TimerUnload_Timer();
    // Closing takes 16 ticks, shrinks the width to 0 and emits closed just once.
    EXPECT_EQ(ticks, 16);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(frm.Width(), 0);
}

// A mix-up read out: the answer given first, a pitch with its real signs.
TEST(SpokenConfusion, TheAnswerGivenInsteadOfTheNoteAsked) {
    const struct {
        const char *asked, *answered;
        int count;
        const char* words;
    } cases[] = {
        {"E6", "D#6", 3, "D♯6 i stället för E6, 3 gånger"},
        {"Bb3", "A3", 1, "A3 i stället för B♭3, en gång"},
        {"G4", "H", 2, "H i stället för G4, 2 gånger"},
        {"C4", "Esc", 1, "Esc i stället för C4, en gång"},
    };
    // Flats and sharps are spoken with ♭ and ♯; answers that are no pitch, such as H and Esc, pass
    // through as they are.
    for (const auto& c : cases)
        EXPECT_EQ(
            spokenConfusion({*parsePitchName(c.asked), QString::fromUtf8(c.answered), c.count}),
            QString::fromUtf8(c.words));
}

// The arrow keys walk the notes as they are read: along each staff, then
// the next staff; up and down to the nearest note of another staff.
TEST(HeatKeys, TheChosenNoteMovesInReadingOrder) {
    // Turns a pitch into the place number that heatPlaceAfter takes and returns.
    const auto at = [](PitchCode code, Sign sign = Sign::None) {
        return placeNumber(*placeOf(code, sign));
    };
    std::vector<NoteSummary> notes;
    for (const auto& [code, sign] : std::vector<std::pair<PitchCode, Sign>>{
             {G4, Sign::None}, {C4, Sign::None}, {Bb3, Sign::Flat}, {FSharp4, Sign::Sharp}})
        notes.push_back({*placeOf(code, sign), 1, 1, 1000});
    // In reading order the naturals C4 and G4 come first, then the sharp F#4, then the flat Bb3;
    // moves stop at either end rather than wrap, and with nothing chosen even Last picks the first
    // note.
    const struct {
        const char* what;
        int from;
        HeatMove move;
        int to;
    } cases[] = {
        {"none chosen: the first", -1, HeatMove::Last, at(C4)},
        {"along the naturals", at(C4), HeatMove::Next, at(G4)},
        {"the naturals' end leads to the sharps", at(G4), HeatMove::Next, at(FSharp4, Sign::Sharp)},
        {"back to the naturals", at(FSharp4, Sign::Sharp), HeatMove::Previous, at(G4)},
        {"the first stays", at(C4), HeatMove::Previous, at(C4)},
        {"the last stays", at(Bb3, Sign::Flat), HeatMove::Next, at(Bb3, Sign::Flat)},
        {"down to the nearest sharp", at(G4), HeatMove::Down, at(FSharp4, Sign::Sharp)},
        {"down past nothing", at(Bb3, Sign::Flat), HeatMove::Down, at(Bb3, Sign::Flat)},
        {"up to the nearest sharp", at(Bb3, Sign::Flat), HeatMove::Up, at(FSharp4, Sign::Sharp)},
        {"up from the sharps to the nearest natural", at(FSharp4, Sign::Sharp), HeatMove::Up,
         at(G4)},
        {"home", at(G4), HeatMove::First, at(C4)},
        {"end", at(C4), HeatMove::Last, at(Bb3, Sign::Flat)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(heatPlaceAfter(notes, c.from, c.move), c.to) << c.what;
    // Without notes nothing can be chosen, so the result is -1.
    EXPECT_EQ(heatPlaceAfter({}, -1, HeatMove::Next), -1);
}

// Chosen by the keys, a note is framed, its figures shown and its item focused.
TEST_F(FrmStatistikTest, TheKeysChooseANoteAndTellItsFigures) {
    answerSome();
    FrmStatistik frm(stats);
    frm.show();
    frm.activateWindow();
    // The window must be active for focus and key clicks to reach the drawing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    frm.picNoter->setFocus();
    EXPECT_EQ(frm.lblNot->text(),
              "Peka på en not eller välj en med piltangenterna för att se dess siffror.");
    // Kept for comparison once the drawing loses the keys.
    const QImage before = frm.picNoter->grab().toImage();

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(frm.picNoter);
    EXPECT_EQ(list->focusChild(), nullptr);
    // These answers hold no natural but G4, so the first Right chooses G4, the second moves on to
    // the sharps' F#4, and Up returns to the nearest natural, G4.
    for (const auto& [key, figures] : {std::pair{Qt::Key_Right, "G4: 3 av 4 rätt, median 1,2 s"},
                                       std::pair{Qt::Key_Right, "F#4: 1 av 1 rätt, median 1,5 s"},
                                       std::pair{Qt::Key_Up, "G4: 3 av 4 rätt, median 1,2 s"}}) {
        QTest::keyClick(frm.picNoter, key);
        EXPECT_EQ(frm.lblNot->text(), figures);
        ASSERT_NE(list->focusChild(), nullptr);
        EXPECT_EQ(list->focusChild()->text(QAccessible::Name), figures);
        EXPECT_TRUE(list->focusChild()->state().focused);
    }

    // The frame in the highlight colour, round the head, only while the drawing has the keys.
    const QRect head = heatNoteRect(*placeOf(G4, Sign::None));
    const QColor highlight = frm.picNoter->palette().color(QPalette::Highlight);
    // The frame passes 3 pixels left of the head, at the height of its centre.
    EXPECT_EQ(frm.picNoter->grab().toImage().pixelColor(head.left() - 3, head.center().y()),
              highlight);
    frm.picNoter->clearFocus();
    // Once focus leaves, the drawing is pixel for pixel as it was before any key was pressed.
    EXPECT_EQ(frm.picNoter->grab().toImage(), before);
}

// Place numbers that placeOf rejects are skipped, so only real places of the staff are checked.
TEST(HeatStaffLayout, EveryPlaceHasItsOwnRoomInTheDrawing) {
    std::vector<QRect> taken[3];
    for (int n = 0; n < PlaceCount; ++n) {
        const WrittenNote place = noteOfPlace(n);
        if (!placeOf(codeOf(place), place.sign))
            continue;
        SCOPED_TRACE(pitchName(place).toStdString());
        const QRect head = heatNoteRect(place);
        // The head with its sign; ledger lines may join those of the next note.
        const QRect room = head.adjusted(place.sign == Sign::None ? 0 : -8, 0, 0, 0);
        // With the 8-pixel sign margin on the left and 12 pixels on the right, every head must lie
        // inside the drawing.
        EXPECT_TRUE(QRect(QPoint(0, 0), HeatStaffSize).contains(head.adjusted(-8, 0, 12, 0)));
        EXPECT_EQ(head.center().y(), heatY(heatSystemOf(place.sign), lineHeight(place.step)));
        // Places on one staff run strictly left to right in place-number order, each room starting
        // after the previous one ends.
        for (const QRect& other : taken[heatSystemOf(place.sign)])
            EXPECT_LE(other.right(), room.left() - 1);
        taken[heatSystemOf(place.sign)].push_back(room);
    }
    // The first staff holds 28 places and each of the other two holds 20.
    EXPECT_EQ(taken[0].size(), 28u);
    EXPECT_EQ(taken[1].size(), 20u);
    EXPECT_EQ(taken[2].size(), 20u);
}

TEST(HeatColour, FromRedThroughYellowToGreen) {
    struct Case {
        int right, count;
        QColor colour;
    };
    // Red stays at 255 up to half right while green rises, then red falls: 1 of 4 gives green 128,
    // and 3 of 4 gives red 128; 0 of 0 counts as none right, which is red.
    const Case cases[] = {{0, 4, {255, 0, 0}},   {1, 4, {255, 128, 0}}, {2, 4, {255, 255, 0}},
                          {3, 4, {128, 255, 0}}, {4, 4, {0, 255, 0}},   {0, 0, {255, 0, 0}}};
    for (const Case& c : cases)
        EXPECT_EQ(heatColour(c.right, c.count), c.colour) << c.right << "/" << c.count;
}

}  // namespace
