// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>

#include "driver.h"
#include "fretboard.h"
#include "instruments_fixture.h"

namespace {

// Semitones above C2 of a pitch code, worked out from its letter and octave.
int semitones(PitchCode code) {
    static const int ofLetter[] = {0, 2, 4, 5, 7, 9, 11};
    const int whole = int(code);
    return 12 * (whole / 7) + ofLetter[whole % 7] + (isBlackKey(code) ? 1 : 0);
}

}  // namespace

// Standard tuning, E3 A3 D4 G4 B4 E5, each fret a semitone above the last,
// every half code written as the sharp of a letter that takes one.
TEST(FretPitch, IsAGuitarInStandardTuning) {
    const PitchCode open[] = {9, 12, 15, 18, 20, 23};
    for (int string = 1; string <= 6; ++string) {
        EXPECT_EQ(FretPitch[0][string - 1], open[string - 1]);
        for (int fret = 0; fret <= 8; ++fret) {
            const PitchCode code = FretPitch[fret][string - 1];
            EXPECT_EQ(semitones(code), semitones(open[string - 1]) + fret) << fret << "/" << string;
            if (isBlackKey(code)) {
                EXPECT_TRUE(letterTakesSharp(int(code))) << code;
            }
        }
    }
}

TEST(FretPitch, HoldsEveryPitchOfAGuitarExercise) {
    for (PitchCode code = 9; code <= 28; code += 0.5) {
        if (isBlackKey(code) && !letterTakesSharp(int(code)))
            continue;
        bool found = false;
        for (const auto& fret : FretPitch)
            for (float pitch : fret)
                found = found || pitch == code;
        EXPECT_TRUE(found) << code;
    }
}

TEST(NeckHitTest, BandAndFretEdgesInBothOrientations) {
    struct Case {
        int picture;
        QPointF at;
        std::optional<std::pair<int, int>> fretAndString;
    };
    using P = std::pair<int, int>;
    const Case cases[] = {
        // Picture 0: headstock on the right, string 1 at the top.
        {0, {58, 30}, std::nullopt},
        {0, {59, 30}, P{8, 1}},
        {0, {88, 30}, P{8, 1}},
        {0, {89, 30}, P{7, 1}},
        {0, {268, 30}, P{2, 1}},
        {0, {269, 30}, P{1, 1}},
        {0, {298, 30}, P{1, 1}},
        {0, {299, 30}, P{0, 1}},
        {0, {300, 50}, P{0, 4}},  // on the nut: the open string
        {0, {315, 30}, P{0, 1}},
        {0, {316, 30}, std::nullopt},
        {0, {40, 50}, std::nullopt},  // beyond fret 8
        {0, {150, 25}, std::nullopt},
        {0, {150, 26}, P{5, 1}},
        {0, {150, 33}, P{5, 1}},
        {0, {150, 34}, P{5, 2}},
        {0, {150, 65}, P{5, 5}},
        {0, {150, 66}, P{5, 6}},
        {0, {150, 73}, P{5, 6}},
        {0, {150, 74}, std::nullopt},
        {0, {150, 75}, std::nullopt},  // the lower edge of the neck
        // Halves round to the even pixel.
        {0, {58.5, 30}, std::nullopt},
        {0, {59.5, 30}, P{8, 1}},
        {0, {88.5, 30}, P{8, 1}},
        {0, {89.5, 30}, P{7, 1}},
        {0, {150, 25.5}, P{5, 1}},
        {0, {150, 33.5}, P{5, 2}},
        {0, {150, 73.5}, std::nullopt},
        // Picture 1 is picture 0 turned: headstock on the left, string 1 at the bottom.
        {1, {64, 70}, std::nullopt},
        {1, {65, 70}, P{0, 1}},
        {1, {81, 70}, P{0, 1}},
        {1, {82, 70}, P{1, 1}},
        {1, {291, 70}, P{7, 1}},
        {1, {292, 70}, P{8, 1}},
        {1, {321, 70}, P{8, 1}},
        {1, {322, 70}, std::nullopt},
        {1, {200, 66}, P{4, 2}},
        {1, {200, 67}, P{4, 1}},
        {1, {200, 74}, P{4, 1}},
        {1, {200, 75}, std::nullopt},
        {1, {200, 27}, P{4, 6}},
        {1, {200, 26}, std::nullopt},
        {1, {321.5, 70}, std::nullopt},
        {1, {320.5, 70}, P{8, 1}},
    };
    for (const Case& c : cases) {
        const auto at = fretPositionAt(neckPoint(c.at, c.picture));
        SCOPED_TRACE(testing::Message()
                     << "picture " << c.picture << " at " << c.at.x() << ", " << c.at.y());
        ASSERT_EQ(at.has_value(), c.fretAndString.has_value());
        if (at) {
            EXPECT_EQ(at->fret, c.fretAndString->first);
            EXPECT_EQ(at->string, c.fretAndString->second);
        }
    }
}

namespace {

// The neck on the shown main window, worked through real mouse events.
class GuitarMode : public InstrumentsTest {
protected:
    GuitarMode() {
        form.show();
        entry(form, "mnuFileInsGitarr")->trigger();
    }
    QLabel* shownNeck() const {
        return neckOf(form, 0)->isVisible() ? neckOf(form, 0) : neckOf(form, 1);
    }
    void click(Qt::MouseButton button, QPoint at) {
        QTest::mouseClick(form.windowHandle(), button, {}, shownNeck()->mapTo(&form, at));
    }
};

// Counts the mouse presses that reach a widget.
struct PressSpy : QObject {
    int presses = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        presses += event->type() == QEvent::MouseButtonPress;
        return false;
    }
};

}  // namespace

TEST_F(GuitarMode, AnyPlaceThatSoundsTheNoteIsRight) {
    ask({12, 12, 20, 20, 20});
    click(Qt::LeftButton, {380 - 160, 100 - 30});   // picture 1: string 1, fret 5
    click(Qt::LeftButton, {380 - 305, 100 - 38});   // string 2, open
    entry(form, "mnuFileRotateGitarr")->trigger();  // picture 0
    click(Qt::LeftButton, {190, 54});               // string 4, fret 4
    click(Qt::RightButton, {305, 62});              // string 5, open: any button answers
    click(Qt::MiddleButton, {305, 54});             // string 4, open: G4, wrong
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(noteOf(form, i)->fillColor(), Green) << i;
    EXPECT_EQ(noteOf(form, 4)->fillColor(), Red);
    EXPECT_EQ(form.errorCount(), 1);
}

TEST_F(GuitarMode, OffTheStringsNothingHappens) {
    // A press that reached the main window's surface would start dragging it.
    PressSpy spy;
    form.client()->installEventFilter(&spy);
    entry(form, "mnuFileRotateGitarr")->trigger();
    ask({9});
    click(Qt::LeftButton, {40, 50});
    click(Qt::RightButton, {150, 75});
    click(Qt::LeftButton, {350, 10});
    EXPECT_EQ(form.noteIndex(), 0);
    EXPECT_EQ(form.errorCount(), 0);
    EXPECT_EQ(spy.presses, 0);
}

TEST_F(GuitarMode, TheCrossHairShowsOverTheStrings) {
    struct Case {
        QPoint at;  // on picture 1
        Qt::CursorShape cursor;
    };
    const Case cases[] = {
        {{200, 50}, Qt::CrossCursor}, {{330, 50}, Qt::ArrowCursor}, {{65, 74}, Qt::CrossCursor},
        {{64, 74}, Qt::ArrowCursor},  {{200, 75}, Qt::ArrowCursor}, {{200, 27}, Qt::CrossCursor},
    };
    for (const Case& c : cases) {
        QTest::mouseMove(neckOf(form, 1), c.at);
        EXPECT_EQ(neckOf(form, 1)->cursor().shape(), c.cursor) << c.at.x() << ", " << c.at.y();
    }
}
