// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <vector>

#include "driver.h"
#include "instruments_fixture.h"
#include "keycursor.h"
#include "translation.h"

namespace {

struct PianoCase {
    PitchCode from;
    CursorMove move;
    PitchCode to;
};

// C4 is 14, F2 3, E6 30; a code plus one half is the black key above.
const PianoCase PianoCases[] = {
    {14, CursorMove::Right, 14.5},  // C4 to C#4
    {14.5, CursorMove::Right, 15},  // C#4 to D4
    {16, CursorMove::Right, 17},    // E4 to F4: no black key between
    {20, CursorMove::Right, 21},    // B4 to C5
    {14, CursorMove::Left, 13},     // C4 to B3
    {15, CursorMove::Left, 14.5},   // D4 to C#4
    {14.5, CursorMove::Left, 14},   // C#4 to C4
    {17, CursorMove::Left, 16},     // F4 to E4
    {14, CursorMove::Up, 21},       // an octave
    {14.5, CursorMove::Down, 7.5},  // a black key an octave down
    {3, CursorMove::Left, 3},       // F2 is the lowest key
    {30, CursorMove::Right, 30},    // E6 the highest
    {29.5, CursorMove::Right, 30},  // D#6 to E6
    {25, CursorMove::Up, 25},       // E5: an octave up leaves the keyboard
    {9, CursorMove::Down, 9},       // E3: so does an octave down
    {20.5, CursorMove::Home, 3},   {4, CursorMove::End, 30},
};

TEST(PianoCursor, MovesBySemitonesOctavesAndToTheEnds) {
    for (const PianoCase& c : PianoCases)
        EXPECT_EQ(pianoCursorAfter(c.from, c.move), c.to) << c.from << " move " << int(c.move);
}

TEST(PianoCursor, EveryKeyReachedOnceByRightFromHome) {
    PitchCode at = pianoCursorAfter(PianoCursorStart, CursorMove::Home);
    int keys = 1;
    for (PitchCode next = pianoCursorAfter(at, CursorMove::Right); next != at;
         at = next, next = pianoCursorAfter(at, CursorMove::Right)) {
        ASSERT_TRUE(keyOfPitch(next).has_value()) << next;
        ++keys;
    }
    EXPECT_EQ(keys, WhiteKeyCount + BlackKeyCount);
    EXPECT_EQ(at, 30);
}

struct NeckCase {
    int picture;
    FretPosition from;
    CursorMove move;
    FretPosition to;
};

// Picture 1 (headstock left, string 1 at the bottom) is shown unturned;
// picture 0 is it turned by 180 degrees.
const NeckCase NeckCases[] = {
    {1, {0, 1}, CursorMove::Right, {1, 1}},
    {1, {3, 1}, CursorMove::Left, {2, 1}},
    {1, {3, 1}, CursorMove::Up, {3, 2}},
    {1, {3, 2}, CursorMove::Down, {3, 1}},
    {0, {0, 1}, CursorMove::Left, {1, 1}},
    {0, {3, 1}, CursorMove::Right, {2, 1}},
    {0, {3, 2}, CursorMove::Up, {3, 1}},
    {0, {3, 1}, CursorMove::Down, {3, 2}},
    // The edges hold the cursor.
    {1, {0, 1}, CursorMove::Left, {0, 1}},
    {1, {8, 6}, CursorMove::Right, {8, 6}},
    {1, {8, 6}, CursorMove::Up, {8, 6}},
    {0, {8, 1}, CursorMove::Left, {8, 1}},
    {0, {0, 6}, CursorMove::Down, {0, 6}},
    {0, {5, 4}, CursorMove::Home, {0, 1}},
    {1, {5, 4}, CursorMove::End, {5, 4}},
};

TEST(NeckCursor, ArrowsFollowTheScreenOnEitherPicture) {
    for (const NeckCase& c : NeckCases) {
        const FretPosition to = neckCursorAfter(c.from, c.move, c.picture);
        EXPECT_EQ(to.fret, c.to.fret) << "picture " << c.picture << " move " << int(c.move);
        EXPECT_EQ(to.string, c.to.string) << "picture " << c.picture << " move " << int(c.move);
    }
}

// The cell the cursor frames is where a click answers that fret and string.
TEST(NeckCursor, CellsAreWhereTheClicksAnswer) {
    for (int picture = 0; picture < 2; ++picture) {
        for (int fret = 0; fret <= FretCount; ++fret) {
            for (int string = 1; string <= StringCount; ++string) {
                const QRect cell = neckCellRect({fret, string}, picture);
                for (QPoint corner : {cell.topLeft(), cell.bottomRight(), cell.center()}) {
                    const auto at = fretPositionAt(neckPoint(corner, picture));
                    ASSERT_TRUE(at.has_value()) << picture << " " << fret << " " << string;
                    EXPECT_EQ(at->fret, fret);
                    EXPECT_EQ(at->string, string);
                }
            }
        }
    }
}

// The keys as the main window and the piano window take them.
class KeyboardPlaying : public InstrumentsTest {};

TEST_F(KeyboardPlaying, PianoAnswersWithTheCursorKeyAsAClick) {
    form.setLeft(3000);
    FrmKlavier* piano = openKeyboard();
    EXPECT_EQ(piano->cursorPitch(), 14);
    EXPECT_FALSE(piano->keyOf(14)->hasCursorFrame()) << "drawn before any key was pressed";

    ask({15, 14});
    QTest::keyClick(&form, Qt::Key_Right);
    QTest::keyClick(piano, Qt::Key_Right);  // the piano window takes the keys too
    EXPECT_TRUE(piano->keyOf(15)->hasCursorFrame());
    EXPECT_FALSE(piano->keyOf(14.5)->hasCursorFrame());
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(noteOf(form, 0)->fillColor(), Green);

    // A miss blinks the right key, as a click does; the cursor stays.
    QTest::keyClick(&form, Qt::Key_Space);
    EXPECT_EQ(noteOf(form, 1)->fillColor(), Red);
    EXPECT_EQ(piano->blinkingKey(), piano->keyOf(14));
    EXPECT_EQ(piano->cursorPitch(), 15);

    QTest::keyClick(&form, Qt::Key_Home);
    EXPECT_EQ(piano->cursorPitch(), 3);
    QTest::keyClick(&form, Qt::Key_End);
    EXPECT_EQ(piano->cursorPitch(), 30);
}

// A screen reader hears every step of the cursors by the key or the fret,
// and every answer by its verdict and the note now asked, whichever
// instrument gave it, in the window with the keys.
TEST_F(KeyboardPlaying, EachCursorStepAndEachAnswerIsSpoken) {
    form.setLeft(3000);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    openKeyboard();
    ask({15, 14});
    auto spoken = [this](QWidget* to, std::initializer_list<Qt::Key> keys) {
        std::vector<QString> said;
        for (Qt::Key key : keys) {
            QTest::keyClick(to, key);
            said.push_back(spokenIn(&form));
        }
        return said;
    };
    EXPECT_EQ(
        spoken(&form, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return, Qt::Key_Left, Qt::Key_Return}),
        (std::vector<QString>{"C♯4/D♭4", "D4", "Rätt. Ton 2 av 16.", "C♯4/D♭4",
                              "Fel, rätt svar är C4. Ton 3 av 16."}));

    form.options().chooseInstrument(Instrument::Guitar);
    EXPECT_EQ(spoken(&form, {Qt::Key_Home, Qt::Key_Right, Qt::Key_Up}),
              (std::vector<QString>{"Sträng 6 öppen: E3", "Sträng 6, band 1: F3",
                                    "Sträng 5, band 1: A♯3/B♭3"}));

    // Typed note names: every key typed answers, the same key again too.
    form.options().chooseInstrument(Instrument::NoteNames);
    ask({16, 14, 14});
    EXPECT_EQ(spoken(form.noteNameBox(), {Qt::Key_C, Qt::Key_C, Qt::Key_C}),
              (std::vector<QString>{"Fel, rätt svar är E. Ton 2 av 16.", "Rätt. Ton 3 av 16.",
                                    "Rätt. Ton 4 av 16."}));
}

TEST_F(KeyboardPlaying, AnOpenedKeyboardStartsOnC4) {
    form.setLeft(3000);
    openKeyboard();
    QTest::keyClick(&form, Qt::Key_End);
    closeKeyboard();
    EXPECT_EQ(openKeyboard()->cursorPitch(), 14);
}

TEST_F(KeyboardPlaying, NeckAnswersWhereTheCursorStands) {
    form.options().chooseInstrument(Instrument::Guitar);
    ask({FretPitch[2][2]});  // string 3 at fret 2
    for (int key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Up})
        QTest::keyClick(&form, Qt::Key(key));
    EXPECT_EQ(instruments.neck().cursor().fret, 2);
    EXPECT_EQ(instruments.neck().cursor().string, 3);
    QTest::keyClick(&form, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(noteOf(form, 0)->fillColor(), Green);

    // Turned, the neck's Right goes towards the headstock.
    form.options().setNeckRotated(true);
    QTest::keyClick(&form, Qt::Key_Right);
    EXPECT_EQ(instruments.neck().cursor().fret, 1);
}

// The cursor's words number the strings as guitarists do: the low E is
// string 6, the high E string 1.
TEST_F(KeyboardPlaying, TheNeckCursorNamesItsStringAsGuitaristsDo) {
    using K = Qt::Key;
    const struct {
        const char* language;
        std::vector<Qt::Key> keys;
        const char* words;
    } cases[] = {
        {"sv", {K::Key_Home}, "Sträng 6 öppen: E3"},
        {"sv", {K::Key_Home, K::Key_Up, K::Key_Right, K::Key_Right}, "Sträng 5, band 2: B3"},
        {"sv",
         {K::Key_Home, K::Key_Up, K::Key_Up, K::Key_Up, K::Key_Up, K::Key_Up, K::Key_Right},
         "Sträng 1, band 1: F5"},
        {"en", {K::Key_Home}, "String 6 open: E3"},
        {"en",
         {K::Key_Home, K::Key_Up, K::Key_Up, K::Key_Up, K::Key_Up, K::Key_Up, K::Key_Right},
         "String 1, fret 1: F5"},
    };
    form.options().chooseInstrument(Instrument::Guitar);
    for (const auto& c : cases) {
        const ProgramTranslation translation(QString::fromLatin1(c.language));
        ASSERT_TRUE(translation.isLoaded()) << c.language;
        for (Qt::Key key : c.keys)
            QTest::keyClick(&form, key);
        EXPECT_EQ(instruments.neck().cursorText(), QString::fromUtf8(c.words)) << c.words;
        for (QLabel* neck : {neckOf(form, 0), neckOf(form, 1)})
            EXPECT_EQ(neck->accessibleDescription(), QString::fromUtf8(c.words)) << c.words;
    }
}

// One answer per press, and only at a cursor the learner has seen: a held
// key's repeats and a press before the cursor is shown answer nothing.
TEST(OneAnswerPerPress, RepeatsAndAHiddenCursorAnswerNothing) {
    // A press and its release as the X server times them; a held key's
    // repeats come marked by Qt, or as X11 sends them: a release and a press
    // at the same moment.
    enum class How { Click, Down, Up, QtRepeat, X11Repeat };
    struct Press {
        Qt::Key key;
        How how;
    };
    const Press Enter{Qt::Key_Return, How::Click}, Space{Qt::Key_Space, How::Click};
    const Press Right{Qt::Key_Right, How::Click}, EnterDown{Qt::Key_Return, How::Down},
        EnterUp{Qt::Key_Return, How::Up};
    const Press EnterRepeat{Qt::Key_Return, How::QtRepeat},
        EnterX11Repeat{Qt::Key_Return, How::X11Repeat},
        SpaceX11Repeat{Qt::Key_Space, How::X11Repeat},
        RightX11Repeat{Qt::Key_Right, How::X11Repeat};
    const struct {
        const char* what;
        Instrument instrument;
        bool fromBandBox;
        std::vector<Press> presses;
        int answers;
    } cases[] = {
        {"piano: a first Enter shows the cursor", Instrument::Piano, false, {Enter}, 0},
        {"piano: the next Enter answers", Instrument::Piano, false, {Enter, Enter}, 1},
        {"piano: a first Enter from a band box", Instrument::Piano, true, {Enter}, 0},
        {"piano: a held Enter answers once",
         Instrument::Piano,
         false,
         {Right, EnterDown, EnterX11Repeat, EnterX11Repeat, EnterUp},
         1},
        {"piano: repeats marked by Qt",
         Instrument::Piano,
         false,
         {Right, EnterDown, EnterRepeat, EnterRepeat, EnterUp},
         1},
        {"piano: a held Space answers once",
         Instrument::Piano,
         false,
         {Right, Space, SpaceX11Repeat},
         1},
        {"piano: a held arrow moves on",
         Instrument::Piano,
         false,
         {Right, RightX11Repeat, RightX11Repeat, Enter},
         1},
        {"neck: a first Space shows the cursor", Instrument::Guitar, false, {Space}, 0},
        {"neck: a first Enter from a band box", Instrument::Guitar, true, {Enter}, 0},
        {"neck: a held Enter answers once",
         Instrument::Guitar,
         false,
         {Right, EnterDown, EnterX11Repeat, EnterRepeat, EnterUp},
         1},
        {"neck: presses answer each", Instrument::Guitar, false, {Right, Space, Enter, Enter}, 3},
    };
    for (const auto& c : cases) {
        FrmHuvud form{[] { return 0.5; }};
        Instruments instruments{form, [] { return qint64(0); }};
        form.setLeft(3000);
        form.show();
        form.options().chooseInstrument(c.instrument);
        if (c.instrument == Instrument::Piano) {
            instruments.piano().open(true);
            while (instruments.piano().frmKlavier()->isOpening())
                instruments.piano().frmKlavier()->TimerLoad_Timer();
        }
        QApplication::setActiveWindow(&form);
        QWidget* to = &form;
        if (c.fromBandBox) {
            to = bandOf(form, 0);
            to->setFocus();
        }
        quint64 now = 1000;
        auto send = [to](QEvent::Type type, Qt::Key key, quint64 at, bool repeat = false) {
            QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
            event.setTimestamp(at);
            QApplication::sendEvent(to, &event);
        };
        for (const Press& press : c.presses) {
            now += 40;
            if (press.how == How::QtRepeat)
                send(QEvent::KeyPress, press.key, now, true);
            if (press.how == How::Click || press.how == How::Down)
                send(QEvent::KeyPress, press.key, now);
            if (press.how == How::Click || press.how == How::Up || press.how == How::X11Repeat)
                send(QEvent::KeyRelease, press.key, now + (press.how == How::Click ? 20 : 0));
            if (press.how == How::X11Repeat)
                send(QEvent::KeyPress, press.key, now);
        }
        EXPECT_EQ(form.noteIndex(), c.answers) << c.what;
        const bool shown = c.instrument == Instrument::Piano
                               ? instruments.piano()
                                     .frmKlavier()
                                     ->keyOf(instruments.piano().frmKlavier()->cursorPitch())
                                     ->hasCursorFrame()
                               : neckOf(form, 1)->findChild<RectShape*>() != nullptr;
        EXPECT_TRUE(shown) << c.what;
        // Escape takes the keys from a band box back to the answers.
        QTest::keyClick(to, Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), &form) << c.what;
    }
}

TEST_F(KeyboardPlaying, NoteNamesLeaveTheKeysAlone) {
    form.options().chooseInstrument(Instrument::NoteNames);
    ask({14});
    QTest::keyClick(&form, Qt::Key_Space);
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(form.noteIndex(), 0);
    EXPECT_EQ(noteOf(form, 0)->fillColor(), Black);
}

TEST_F(KeyboardPlaying, ModifiedKeysAreNotCursorKeys) {
    form.options().chooseInstrument(Instrument::Guitar);
    QTest::keyClick(&form, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(instruments.neck().cursor().fret, 0);
}

}  // namespace
