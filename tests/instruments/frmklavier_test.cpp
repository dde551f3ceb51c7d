// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>

#include "driver.h"
#include "instruments_fixture.h"
#include "recorders.h"

namespace {

class PianoWindow : public InstrumentsTest {
protected:
    // The main window stands where the whole keyboard below it is on the screen.
    PianoWindow() {
        form.setLeft(3000);
        piano = openKeyboard();
    }
    FrmKlavier* piano;

    // The clock counts tenths of a second from a whole second, so that ten
    // ticks after a miss are exactly one second and not a hair more.
    int second = 0, tenths = 0;
    void nextSecond() {
        now = 1000 * ++second;
        tenths = 0;
    }
    // The blink's ticks, 100 ms apart.
    void blinkTicks(int count) {
        for (int k = 0; k < count; ++k) {
            now = 1000 * second + 100 * ++tenths;
            if (PianoKey* key = piano->blinkingKey())
                key->isBlack() ? piano->TimerFelBlinkS_Timer() : piano->TimerFelBlinkV_Timer();
        }
    }
    bool blinking() const { return piano->blinkingKey() != nullptr; }
};

// The keys as the keyboard is designed: left edge and pitch code.
struct KeyPlace {
    int left;
    PitchCode code;
};
const KeyPlace WhiteKeys[] = {
    {24, 3},   {48, 4},   {72, 5},   {96, 6},   {120, 7},  {144, 8},  {168, 9},
    {192, 10}, {216, 11}, {240, 12}, {264, 13}, {288, 14}, {312, 15}, {336, 16},
    {360, 17}, {384, 18}, {408, 19}, {432, 20}, {456, 21}, {480, 22}, {504, 23},
    {528, 24}, {552, 25}, {576, 26}, {600, 27}, {624, 28}, {648, 29}, {672, 30},
};
const KeyPlace BlackKeysAsDesigned[] = {
    {40, 3.5},   {64, 4.5},   {88, 5.5},   {136, 7.5},  {160, 8.5},  {208, 10.5}, {232, 11.5},
    {256, 12.5}, {304, 14.5}, {328, 15.5}, {376, 17.5}, {400, 18.5}, {428, 19.5}, {472, 21.5},
    {496, 22.5}, {544, 24.5}, {568, 25.5}, {592, 26.5}, {640, 28.5}, {664, 29.5},
};

}  // namespace

TEST_F(PianoWindow, EveryKeyStandsInItsPlaceAndAnswersItsPitch) {
    EXPECT_EQ(piano->client()->size(), QSize(720, 142));
    EXPECT_EQ(piano->Width(), 10800);
    EXPECT_EQ(piano->client()->palette().color(QPalette::Window), Black);

    struct Key {
        PianoKey* button;
        QRect place;
        PitchCode code;
        QColor color;
    };
    std::vector<Key> keys;
    for (int i = 0; i < 28; ++i)
        keys.push_back({piano->vit[i], {WhiteKeys[i].left, 24, 25, 97}, WhiteKeys[i].code, White});
    for (int j = 0; j < 20; ++j)
        keys.push_back({piano->svart[j],
                        {BlackKeysAsDesigned[j].left, 24, 17, 57},
                        BlackKeysAsDesigned[j].code,
                        Black});

    for (const Key& key : keys) {
        SCOPED_TRACE(key.code);
        EXPECT_EQ(key.button->geometry(), key.place);
        EXPECT_EQ(key.button->backColor(), key.color);
        EXPECT_EQ(key.button->text(), "");
        // Black keys lie over the white ones, which show below them.
        const QPoint visible(key.place.center().x(), key.place.bottom() - 4);
        EXPECT_EQ(piano->client()->childAt(visible), key.button);

        nextSecond();
        form.NewExercise();
        ask({key.code, key.code});
        QTest::mouseClick(key.button, Qt::LeftButton);
        EXPECT_EQ(noteOf(form, 0)->fillColor(), Green);
        // Any other key is wrong.
        QTest::mouseClick(key.button == piano->vit[0] ? piano->vit[1] : piano->vit[0],
                          Qt::LeftButton);
        EXPECT_EQ(noteOf(form, 1)->fillColor(), Red);
        EXPECT_EQ(form.errorCount(), 1);
        blinkTicks(11);
    }
}

TEST_F(PianoWindow, AMissBlinksTheRightKeyRedForOneSecond) {
    struct Case {
        PitchCode asked;
        PianoKey* blinking;
        QColor normal;
    };
    const Case cases[] = {
        {14, piano->vit[11], White},    // middle C
        {5.5, piano->svart[2], Black},  // A sharp 2 / B flat 2
        {3, piano->vit[0], White},
        {30, piano->vit[27], White},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        nextSecond();
        ask({c.asked});
        QTest::mouseClick(piano->vit[5], Qt::LeftButton);
        EXPECT_EQ(c.blinking->backColor(), c.normal);
        EXPECT_EQ(piano->blinkingKey(), c.blinking);
        // Red first, every other step, five times within the second...
        for (int tick = 1; tick <= 10; ++tick) {
            blinkTicks(1);
            EXPECT_EQ(c.blinking->backColor(), tick % 2 ? Red : c.normal) << tick;
        }
        EXPECT_EQ(piano->blinkingKey(), c.blinking);
        // ...and back to normal at the first step after it.
        blinkTicks(1);
        EXPECT_EQ(c.blinking->backColor(), c.normal);
        EXPECT_FALSE(blinking());
    }
}

TEST_F(PianoWindow, ASecondMissEndsTheFirstBlinkAtOnce) {
    nextSecond();
    ask({14, 5.5});
    QTest::mouseClick(piano->vit[0], Qt::LeftButton);
    blinkTicks(5);
    EXPECT_EQ(piano->vit[11]->backColor(), Red);
    QTest::mouseClick(piano->vit[0], Qt::LeftButton);  // half a second later
    EXPECT_EQ(piano->vit[11]->backColor(), White);
    EXPECT_EQ(piano->blinkingKey(), piano->svart[2]);
    // The second blink has its full second from the second miss.
    blinkTicks(10);
    EXPECT_EQ(piano->blinkingKey(), piano->svart[2]);
    blinkTicks(1);
    EXPECT_FALSE(blinking());
    EXPECT_EQ(piano->svart[2]->backColor(), Black);
    EXPECT_EQ(piano->vit[11]->backColor(), White);
}

TEST_F(PianoWindow, ARightAnswerLeavesTheBlinkRunning) {
    nextSecond();
    ask({14, 20});
    QTest::mouseClick(piano->vit[0], Qt::LeftButton);
    blinkTicks(3);
    QTest::mouseClick(piano->vit[17], Qt::LeftButton);
    EXPECT_EQ(noteOf(form, 1)->fillColor(), Green);
    EXPECT_EQ(piano->vit[11]->backColor(), Red);
    EXPECT_EQ(piano->vit[17]->backColor(), White);
    blinkTicks(7);
    EXPECT_EQ(piano->blinkingKey(), piano->vit[11]);
    blinkTicks(1);
    EXPECT_FALSE(blinking());
}

TEST_F(PianoWindow, AMissOnTheSixteenthNoteBlinksOnThroughTheResultAndTheNextExercise) {
    ask({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18.5});
    for (int i = 0; i < 15; ++i)
        QTest::mouseClick(piano->vit[i], Qt::LeftButton);

    nextSecond();
    MessageBoxRecorder boxes;
    bool blinkingUnderBox = false;
    QColor tickedUnderBox;
    setMessageBoxHandler(
        [&](QWidget* parent, const QString& title, const QString& text, MessageIcon icon) {
            boxes.boxes.push_back({parent, title, text, icon});
            EXPECT_EQ(noteOf(form, 15)->fillColor(), Red);
            blinkingUnderBox = piano->blinkingKey() == piano->svart[11];
            blinkTicks(1);  // the box is modal, but the timer goes on
            tickedUnderBox = piano->svart[11]->backColor();
        });
    QTest::mouseClick(piano->vit[0], Qt::LeftButton);

    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "15/16");
    EXPECT_TRUE(blinkingUnderBox);
    EXPECT_EQ(tickedUnderBox, Red);
    EXPECT_EQ(form.noteIndex(), 0);  // a new exercise
    blinkTicks(9);
    EXPECT_EQ(piano->blinkingKey(), piano->svart[11]);
    blinkTicks(1);
    EXPECT_FALSE(blinking());
    EXPECT_EQ(piano->svart[11]->backColor(), Black);
}

TEST_F(PianoWindow, TheBlackMarginDragsTheWindowAndTheKeysDoNot) {
    // A press that reached the margin beneath a key would start a drag.
    struct PressSpy : QObject {
        int presses = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            presses += event->type() == QEvent::MouseButtonPress;
            return false;
        }
    } spy;
    piano->client()->installEventFilter(&spy);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(piano->vit[3], button);
        QTest::mouseClick(piano->svart[3], button);
    }
    EXPECT_EQ(spy.presses, 0);
    piano->client()->removeEventFilter(&spy);

    // Offscreen there is no window manager to move it: the window follows by hand.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        const QPoint from = piano->pos();
        QTest::mousePress(piano->client(), button, {}, QPoint(5, 5));
        QTest::mouseMove(piano->client(), QPoint(25, 15));
        QTest::mouseRelease(piano->client(), button, {}, QPoint(25, 15));
        EXPECT_EQ(piano->pos(), from + QPoint(20, 10));
    }
    EXPECT_EQ(form.noteIndex(), 2);  // only the left button answers
}

namespace {
using PianoWindowMotion = InstrumentsTest;
}

TEST_F(PianoWindowMotion, OpensBelowTheMainWindowWhereverItStands) {
    form.setLeft(3000);
    form.setTop(1200);
    form.setHeight(3840);
    form.show();
    instruments.piano().open(true);
    FrmKlavier* piano = keyboard();
    ASSERT_TRUE(piano);
    EXPECT_EQ(piano->Left(), 3000 - 2100);
    EXPECT_EQ(piano->Top(), 1200 + 3840);
    EXPECT_EQ(piano->Height(), 0);
    EXPECT_TRUE(piano->isVisible());
    EXPECT_TRUE(piano->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(piano->windowHandle()->transientParent(), form.windowHandle());

    int ticks = 0;
    while (piano->isOpening()) {
        piano->TimerLoad_Timer();
        EXPECT_EQ(piano->Height(), 120 * ++ticks);
    }
    EXPECT_EQ(ticks, 18);
    EXPECT_EQ(piano->Height(), 2160);
    EXPECT_EQ(piano->height(), 144);
    EXPECT_EQ(piano->Top(), 1200 + 3840);

    // Showing it again while it is open changes nothing, even after the main window moved.
    form.setLeft(300);
    instruments.piano().open(true);
    EXPECT_EQ(keyboard(), piano);
    EXPECT_EQ(piano->Left(), 900);
    EXPECT_FALSE(piano->isOpening());
}

// The offscreen screen is 800 x 800 px (12000 twips square): where the
// keyboard would run off it, it opens as near its place as the screen allows.
TEST_F(PianoWindowMotion, OpensWithinTheScreen) {
    const struct {
        double mainLeft, mainTop;
        double left, top;
    } cases[] = {
        {3000, 1200, 900, 5040},   // fits below the main window
        {4500, 1200, 1200, 5040},  // flush with the right edge
        {-1500, 1200, 0, 5040},    // flush with the left edge
        {3000, 7000, 900, 9840},   // flush with the bottom, the main window up above it
        {-8000, -9000, 0, 0},      // the main window far off: in the corner
    };
    for (const auto& c : cases) {
        form.setLeft(c.mainLeft);
        form.setTop(c.mainTop);
        form.setHeight(3840);
        instruments.piano().open(true);
        FrmKlavier* piano = keyboard();
        ASSERT_TRUE(piano);
        EXPECT_EQ(piano->Left(), c.left) << c.mainLeft << ", " << c.mainTop;
        EXPECT_EQ(piano->Top(), c.top) << c.mainLeft << ", " << c.mainTop;
        closeKeyboard();
    }
}

TEST_F(PianoWindowMotion, ClosingFoldsItUpAndUnloadsIt) {
    struct Case {
        int openingTicks;  // how far it had opened
        int closingTicks;
    };
    for (const Case c : {Case{18, 18}, Case{9, 9}, Case{1, 1}}) {
        instruments.piano().open(true);
        FrmKlavier* piano = keyboard();
        for (int k = 0; k < c.openingTicks; ++k)
            piano->TimerLoad_Timer();
        const double top = piano->Top();
        instruments.piano().close();
        for (int k = 1; k < c.closingTicks; ++k) {
            piano->TimerUnload_Timer();
            EXPECT_FALSE(piano->isOpening());
            EXPECT_EQ(piano->Height(), 120 * (c.openingTicks - k));
            EXPECT_EQ(piano->Top(), top);
            ASSERT_EQ(keyboard(), piano);
        }
        QPointer<FrmKlavier> unloaded = piano;
        piano->TimerUnload_Timer();
        EXPECT_EQ(keyboard(), nullptr);
        EXPECT_EQ(instruments.piano().window(), nullptr);
        EXPECT_FALSE(piano->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(unloaded.isNull());
    }
}

TEST_F(PianoWindowMotion, OpeningAgainLoadsAFreshWindowBelowTheMainWindow) {
    FrmKlavier* first = openKeyboard();
    ask({14});
    QTest::mouseClick(first->vit[0], Qt::LeftButton);
    now += 100;
    first->TimerFelBlinkV_Timer();
    ASSERT_EQ(first->vit[11]->backColor(), Red);
    closeKeyboard();
    form.setLeft(3000);

    instruments.piano().open(true);
    FrmKlavier* second = keyboard();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Left(), 900);
    EXPECT_EQ(second->Height(), 0);
    EXPECT_EQ(second->blinkingKey(), nullptr);
    EXPECT_EQ(second->vit[11]->backColor(), White);
}

TEST_F(PianoWindowMotion, ClosingAWindowThatIsNotOpenDoesNothing) {
    instruments.piano().close();
    EXPECT_TRUE(instruments.piano().closingStep());
    EXPECT_EQ(keyboard(), nullptr);
}
