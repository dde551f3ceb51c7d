// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "chorddiagram.h"
#include "chordtestsupport.h"

using namespace modAckord;

namespace {

// The marks of the six strings, left to right: "x" a cross, "-" nothing, a
// number a dot with that box top.
QString describe(const ChordDiagram& diagram) {
    // Collects one mark per string in the order of diagram.strings, so the text reads string by
    // string from left to right.
    QStringList marks;
    for (const StringMarks& s : diagram.strings) {
        // A string must never show a dot and a cross at once; every call to describe checks this
        // for each string.
        EXPECT_FALSE(s.dotShown && s.crossShown);
        // A cross takes precedence in the text; a string with neither mark is written "-", so a
        // hidden dot gives "-" whatever its top.
        marks << (s.crossShown ? "x" : s.dotShown ? QString::number(s.dotTop) : "-");
    }
    return marks.join(' ');
}

// One call of ShowChord: the fingerings in before go to the same diagram first, so the case also
// sees what an earlier chord leaves behind, such as a dot top that a blank or "9" keeps (after
// "1355333", string 1 keeps top 115); noSuchString tells whether the report callback must run.
struct DiagramCase {
    std::vector<const char*> before;  // fingerings shown first, in this order
    const char* fingering;
    int thickString;
    const char* marks;
    bool noSuchString;
};

const DiagramCase DiagramCases[] = {
    // As designed, before any chord: dots at 100, string 6 at 84.
    {{}, "3xx0232", 3, "x x - 99 115 99", false},
    {{}, "2x02210", 2, "x - 99 99 83 -", false},
    {{}, "1133211", 1, "83 115 115 99 83 83", false},
    {{}, "1800000", 1, "195 - - - - -", false},
    {{}, "6      ", 6, "100 100 100 100 100 84", false},
    {{"1355333"}, "1900000", 1, "115 - - - - -", false},
    {{"1355333"}, "1 00000", 1, "115 - - - - -", false},
    {{"1355333", "1x00000"}, "1 00000", 1, "115 - - - - -", false},
    {{"2x02210"}, "1022100", 1, "- 99 99 83 - -", false},
    {{"2x02210"}, "1X02210", 1, "100 - 99 99 83 -", false},
    {{"3xx0232"}, "7x02210", 0, "x - 99 99 83 -", true},
    {{}, "0x02210", 0, "x - 99 99 83 -", true},
    {{}, "x022100", 0, "- 99 99 83 - -", true},
    {{}, " 022100", 0, "- 99 99 83 - -", true},
    {{}, "9xx0232", 0, "x x - 99 115 99", true},
};

// Names a failing case by its fingering in GoogleTest's output instead of a byte dump of the
// struct.
void PrintTo(const DiagramCase& c, std::ostream* os) {
    *os << c.fingering;
}

class ShowChordCases : public testing::TestWithParam<DiagramCase> {};

// The thick string comes from the first character ("3xx0232" gives 3) and the marks from the other
// six: "x" a cross, "0" nothing, a fret f a dot at top 67 + 16 * f (2 gives 99, 8 gives 195).
TEST_P(ShowChordCases, SetsTheThickStringDotsAndCrosses) {
    const DiagramCase& c = GetParam();
    ChordDiagram diagram;
    // Earlier chords get a callback that does nothing, since only the report for c.fingering is
    // checked.
    for (const char* before : c.before)
        ShowChord(diagram, QString(before), [] {});
    bool reported = false;
    // The callback also checks the diagram's state at the moment of the report, not only
    // afterwards.
    ShowChord(diagram, QString(c.fingering), [&] {
        EXPECT_FALSE(reported) << "reported twice";
        reported = true;
        // Reported after the reset: all strings thin, no crosses left.
        EXPECT_EQ(diagram.thickString, 0);
        for (const StringMarks& s : diagram.strings)
            EXPECT_FALSE(s.crossShown);
    });
    // When the thick string is reported as missing it stays 0, yet the six marks are still drawn
    // from the rest of the fingering.
    EXPECT_EQ(diagram.thickString, c.thickString);
    EXPECT_EQ(describe(diagram), c.marks);
    EXPECT_EQ(reported, c.noSuchString);
}

INSTANTIATE_TEST_SUITE_P(Fingerings, ShowChordCases, testing::ValuesIn(DiagramCases),
                         [](const auto& info) {
                             // The index keeps names unique: "1 00000" appears in two cases and
                             // would otherwise give the same name twice.
                             std::string name = "case" + std::to_string(info.index) + "_";
                             // GoogleTest allows only letters, digits and '_' in names, so a blank
                             // or other sign becomes '_'.
                             for (const char* p = info.param.fingering; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// After clearing "3xx0232", an all-blank fingering shows the dot tops that chord set (99 115 99 on
// the last three strings, string 6 no longer at 84).
TEST(ClearChordDiagram, HidesEverythingAndKeepsTheDotsTops) {
    ChordDiagram diagram;
    ShowChord(diagram, QStringLiteral("3xx0232"), [] {});
    ClearChordDiagram(diagram);
    EXPECT_EQ(diagram.thickString, 0);
    EXPECT_EQ(describe(diagram), "- - - - - -");
    ShowChord(diagram, QStringLiteral("6      "), [] {});
    EXPECT_EQ(describe(diagram), "100 100 100 99 115 99");
}

}  // namespace

#include "viewermotion.h"

// Each step takes 300 off the width and is done once the new width is at most 150: 451 gives 151
// and goes on, 450 gives 150 and stops.
TEST(ViewerMotion, ClosingShrinksUntilAtMost150) {
    const struct {
        double width;
        double next;
        bool done;
    } cases[] = {{2700, 2400, false}, {451, 151, false}, {450, 150, true}, {300, 0, true}};
    for (const auto& c : cases) {
        const SizeStep s = viewerClosingStep(c.width);
        EXPECT_EQ(s.size, c.next) << c.width;
        EXPECT_EQ(s.done, c.done) << c.width;
    }
    // From the full width 2700 the steps go 2400, 2100, ... 300, 0; 300 is still above 150, so
    // only the ninth step, which reaches 0, is done.
    SizeStep s{2700, false};
    int ticks = 0;
    while (!s.done) {
        s = viewerClosingStep(s.size);
        ++ticks;
    }
    EXPECT_EQ(ticks, 9);
    EXPECT_EQ(s.size, 0);
}
