// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>
#include <memory>

#include "frmstatistik.h"

namespace {

constexpr PitchCode C4 = 14, G4 = 18, A4 = 19, FSharp4 = 17.5, Bb3 = 12.5;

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

QColor drawnColour(const FrmStatistik& frm, PitchCode code, Sign sign) {
    const QRect head = heatNoteRect(*placeOf(code, sign));
    return frm.picNoter->grab().toImage().pixelColor(head.center());
}

// The English translation of the window's texts.
class English : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        if (text == QStringLiteral("sv_SE"))
            return QStringLiteral("en_GB");
        if (text == QStringLiteral("%1: %2 av %3 rätt, median %4 s"))
            return QStringLiteral("%1: %2 of %3 right, median %4 s");
        return {};
    }
    bool isEmpty() const override { return false; }
};

class FrmStatistikTest : public testing::Test {
protected:
    // G4 mostly right, F#4 always, Bb3 never.
    void answerSome() {
        for (const AnswerRecord& r :
             {answer(G4, true, 1000), answer(G4, true, 1200), answer(G4, false, 5000),
              answer(G4, true, 1200), answer(FSharp4, true, 1500, Sign::Sharp),
              answer(Bb3, false, 1800, Sign::Flat), answer(Bb3, false, 2200, Sign::Flat)})
            stats.add(r);
    }

    Statistics stats;
    KWindow main{QSize(440, 254)};
};

TEST_F(FrmStatistikTest, EachNoteIsAnItemNamedWithItsFigures) {
    answerSome();
    FrmStatistik frm(stats);
    EXPECT_EQ(noteNames(frm),
              QStringList({"Bb3: 0 av 2 rätt, median 2,0 s", "F#4: 1 av 1 rätt, median 1,5 s",
                           "G4: 3 av 4 rätt, median 1,2 s"}));
}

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

TEST_F(FrmStatistikTest, CountsArePlainNumbers) {
    for (int i = 0; i < 1234; ++i)
        stats.add(answer(C4, true, 1234500));
    FrmStatistik frm(stats);
    EXPECT_EQ(noteNames(frm), QStringList({"C4: 1234 av 1234 rätt, median 1234,5 s"}));
}

TEST_F(FrmStatistikTest, WeakNotesAreRedAndStrongOnesGreen) {
    answerSome();
    FrmStatistik frm(stats);
    EXPECT_EQ(drawnColour(frm, Bb3, Sign::Flat), QColor(255, 0, 0));
    EXPECT_EQ(drawnColour(frm, FSharp4, Sign::Sharp), QColor(0, 255, 0));
    EXPECT_EQ(drawnColour(frm, G4, Sign::None), QColor(128, 255, 0));
    // A place without answers shows the bare staff.
    EXPECT_EQ(drawnColour(frm, A4, Sign::None), WindowBlue);
}

TEST_F(FrmStatistikTest, WithoutAnswersItSaysSo) {
    FrmStatistik frm(stats);
    EXPECT_FALSE(frm.lblTom->isHidden());
    EXPECT_EQ(frm.lblTom->text(), "Inga svar ännu");
    EXPECT_TRUE(noteNames(frm).isEmpty());
    EXPECT_TRUE(frm.lblForvaxlingLista->text().isEmpty());
    EXPECT_TRUE(frm.picOmgangar->rounds().empty());
}

TEST_F(FrmStatistikTest, ARefreshShowsTheLatestAnswer) {
    FrmStatistik frm(stats);
    stats.add(answer(G4, false, 900));
    frm.refresh();
    EXPECT_TRUE(frm.lblTom->isHidden());
    EXPECT_EQ(noteNames(frm), QStringList({"G4: 0 av 1 rätt, median 0,9 s"}));
    EXPECT_EQ(drawnColour(frm, G4, Sign::None), QColor(255, 0, 0));
    EXPECT_EQ(frm.lblForvaxlingLista->text(), "G4 besvarad som A4");
    EXPECT_EQ(frm.lblForvaxlingAntal->text(), "1");

    stats.add(answer(G4, true, 1100));
    stats.add(answer(C4, true, 700));
    frm.refresh();
    EXPECT_EQ(noteNames(frm),
              QStringList({"C4: 1 av 1 rätt, median 0,7 s", "G4: 1 av 2 rätt, median 1,0 s"}));
    EXPECT_EQ(drawnColour(frm, G4, Sign::None), QColor(255, 255, 0));
}

TEST_F(FrmStatistikTest, TheChartShowsTheLatestRounds) {
    for (int r = 0; r < RoundChart::Shown + 3; ++r) {
        for (int i = 0; i < 16; ++i) {
            AnswerRecord a = answer(G4, i < r % 17, 1000);
            a.noteIndex = qint8(i);
            stats.add(a);
        }
    }
    FrmStatistik frm(stats);
    const std::vector<RoundScore>& shown = frm.picOmgangar->rounds();
    ASSERT_EQ(shown.size(), size_t(RoundChart::Shown));
    EXPECT_EQ(shown.front().score, 3);
    EXPECT_EQ(shown.back().score, 1);  // the nineteenth round, 18 % 17 right
    EXPECT_EQ(frm.picOmgangar->accessibleDescription(),
              "Senaste omgången: 1 av 16 rätt, 60 noter per minut");
}

TEST_F(FrmStatistikTest, ConfusionsListTheMostFrequentFirst) {
    for (int i = 0; i < 3; ++i)
        stats.add(answer(C4, false, 1000));
    AnswerRecord typed = answer(G4, false, 1000);
    typed.typed = U'h';
    stats.add(typed);
    FrmStatistik frm(stats);
    EXPECT_EQ(frm.lblForvaxlingLista->text(), "C4 besvarad som A4\nG4 besvarad som H");
    EXPECT_EQ(frm.lblForvaxlingAntal->text(), "3\n1");
}

TEST_F(FrmStatistikTest, OpensFromTheMainWindowsLeftEdgeAndShutsAgain) {
    main.setLeft(10500);
    main.setTop(3000);
    main.setWidth(6600);
    FrmStatistik frm(stats);
    frm.Form_Load(main);
    EXPECT_TRUE(frm.isVisible());
    int ticks = 0;
    while (frm.isOpening() && ticks < 100) {
        frm.TimerLoad_Timer();
        ++ticks;
        EXPECT_EQ(frm.Left() + frm.Width(), 10500);
    }
    EXPECT_EQ(ticks, 17);
    EXPECT_EQ(frm.Width(), StatisticsOpenWidth);
    EXPECT_EQ(frm.Top(), 3000);

    QSignalSpy closed(&frm, &FrmStatistik::closed);
    frm.startClosing();
    for (ticks = 0; frm.isClosing() && ticks < 100; ++ticks)
        frm.TimerUnload_Timer();
    EXPECT_EQ(ticks, 16);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(frm.Width(), 0);
}

TEST(HeatStaffLayout, EveryPlaceHasItsOwnRoomInTheDrawing) {
    std::vector<QRect> taken[3];
    for (int n = 0; n < PlaceCount; ++n) {
        const NotePlace place = placeOfNumber(n);
        if (!placeOf(codeOf(place), place.sign))
            continue;
        SCOPED_TRACE(pitchName(place).toStdString());
        const QRect head = heatNoteRect(place);
        // The head with its sign; ledger lines may join those of the next note.
        const QRect room = head.adjusted(place.sign == Sign::None ? 0 : -8, 0, 0, 0);
        EXPECT_TRUE(QRect(QPoint(0, 0), HeatStaffSize).contains(head.adjusted(-8, 0, 12, 0)));
        EXPECT_EQ(head.center().y(), heatY(heatSystemOf(place.sign), lineHeight(place.step)));
        for (const QRect& other : taken[heatSystemOf(place.sign)])
            EXPECT_LE(other.right(), room.left() - 1);
        taken[heatSystemOf(place.sign)].push_back(room);
    }
    EXPECT_EQ(taken[0].size(), 28u);
    EXPECT_EQ(taken[1].size(), 20u);
    EXPECT_EQ(taken[2].size(), 20u);
}

TEST(HeatColour, FromRedThroughYellowToGreen) {
    struct Case {
        int right, count;
        QColor colour;
    };
    const Case cases[] = {{0, 4, {255, 0, 0}},   {1, 4, {255, 128, 0}}, {2, 4, {255, 255, 0}},
                          {3, 4, {128, 255, 0}}, {4, 4, {0, 255, 0}},   {0, 0, {255, 0, 0}}};
    for (const Case& c : cases)
        EXPECT_EQ(heatColour(c.right, c.count), c.colour) << c.right << "/" << c.count;
}

}  // namespace
