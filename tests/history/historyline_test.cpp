// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "historyline.h"

namespace {

// Milliseconds since the Unix epoch, written in UTC as shown.
constexpr qint64 DecemberMorning = 1'797'149'730'123;  // 2026-12-13T08:15:30.123Z

// A piano, treble-clef answer at a fixed time with a reading time of 1234 ms; asked and answered
// are pitch codes. In the cases below, 14 is written C4, 13 B3, 17 F4 and 10.5 F#3: each whole
// step of the code is one letter, and a half lies between two letters.
AnswerRecord answer(PitchCode asked, Sign sign, PitchCode answered, bool correct = true) {
    AnswerRecord r;
    r.timeMs = DecemberMorning;
    r.readingMs = 1234;
    r.asked = asked;
    r.askedSign = sign;
    r.answered = answered;
    r.correct = correct;
    r.instrument = Instrument::Piano;
    r.clef = ClefMode::Treble;
    return r;
}

// A typed answer on the note-names instrument: asked code 14 (C4) and answered code 0, with the
// typed character written in the line's answered column.
AnswerRecord typedAnswer(char32_t typed) {
    AnswerRecord r = answer(14, Sign::None, 0);
    r.instrument = Instrument::NoteNames;
    r.clef = ClefMode::Both;
    r.typed = typed;
    return r;
}

// Compares every field a line carries. noteIndex is not in the line, so a parsed record must come
// back with -1.
void expectSame(const AnswerRecord& read, const AnswerRecord& written, const QByteArray& line) {
    EXPECT_EQ(read.timeMs, written.timeMs) << line.toStdString();
    EXPECT_EQ(read.readingMs, written.readingMs) << line.toStdString();
    EXPECT_EQ(read.asked, written.asked) << line.toStdString();
    EXPECT_EQ(read.askedSign, written.askedSign) << line.toStdString();
    EXPECT_EQ(read.answered, written.answered) << line.toStdString();
    EXPECT_EQ(read.typed, written.typed) << line.toStdString();
    EXPECT_EQ(read.correct, written.correct) << line.toStdString();
    EXPECT_EQ(read.instrument, written.instrument) << line.toStdString();
    EXPECT_EQ(read.clef, written.clef) << line.toStdString();
    EXPECT_EQ(read.noteIndex, -1) << line.toStdString();
}

// With final set, the whole text must be consumed: the return value is the count of bytes taken,
// and anything left over fails the check.
HistoryRead readAll(QByteArrayView text) {
    HistoryRead read;
    EXPECT_EQ(readHistoryLines(text, true, read), text.size());
    return read;
}

// The line formatHistoryLine gives for answer(10.5, Sign::Sharp, 10.5).
constexpr QByteArrayView Line = "2026-12-13T08:15:30.123Z,piano,treble,F#3,F#3,1,1234\n";

}  // namespace

// Each record must format to exactly its line and parse back to the same fields.
TEST(HistoryLine, WritesOneWholeLine) {
    struct Case {
        AnswerRecord record;
        const char* line;
    };
    // Asked 26.5 with Sign::Flat is written Bb5, while the same code as the answer is written A#5,
    // so the sign sets the spelling of the asked pitch only. Time 0 writes the epoch.
    AnswerRecord guitar = answer(26.5, Sign::Flat, 26.5, true);
    guitar.instrument = Instrument::Guitar;
    guitar.clef = ClefMode::Bass;
    guitar.readingMs = 0;
    guitar.timeMs = 0;
    // E sharp in F sharp major: F asked, as it sounds.
    AnswerRecord tenor = answer(17, Sign::None, 17);
    tenor.clef = ClefMode::Tenor;
    AnswerRecord alto = answer(13, Sign::None, 13);
    alto.clef = ClefMode::Alto;
    // Typed characters follow CSV: a comma is quoted, a quote is doubled inside quotes, and other
    // visible characters such as å or an emoji go out as UTF-8. Keys that show nothing get a name;
    // other invisible ones are written as U+ with upper-case hex of at least four digits, such as
    // U+000A and U+F0000.
    const Case cases[] = {
        {tenor, "2026-12-13T08:15:30.123Z,piano,tenor,F4,F4,1,1234\n"},
        {alto, "2026-12-13T08:15:30.123Z,piano,alto,B3,B3,1,1234\n"},
        {answer(10.5, Sign::Sharp, 10.5), "2026-12-13T08:15:30.123Z,piano,treble,F#3,F#3,1,1234\n"},
        {answer(5.5, Sign::Flat, 6, false),
         "2026-12-13T08:15:30.123Z,piano,treble,Bb2,B2,0,1234\n"},
        {guitar, "1970-01-01T00:00:00.000Z,guitar,bass,Bb5,A#5,1,0\n"},
        {typedAnswer(U'C'), "2026-12-13T08:15:30.123Z,names,both,C4,C,1,1234\n"},
        {typedAnswer(U'å'), "2026-12-13T08:15:30.123Z,names,both,C4,å,1,1234\n"},
        {typedAnswer(U','), "2026-12-13T08:15:30.123Z,names,both,C4,\",\",1,1234\n"},
        {typedAnswer(U'"'), "2026-12-13T08:15:30.123Z,names,both,C4,\"\"\"\",1,1234\n"},
        {typedAnswer(U'🎵'), "2026-12-13T08:15:30.123Z,names,both,C4,🎵,1,1234\n"},
        // Keys that show nothing, by name.
        {typedAnswer(U'\x1b'), "2026-12-13T08:15:30.123Z,names,both,C4,Esc,1,1234\n"},
        {typedAnswer(U'\r'), "2026-12-13T08:15:30.123Z,names,both,C4,Enter,1,1234\n"},
        {typedAnswer(U'\b'), "2026-12-13T08:15:30.123Z,names,both,C4,Backspace,1,1234\n"},
        {typedAnswer(U' '), "2026-12-13T08:15:30.123Z,names,both,C4,Space,1,1234\n"},
        {typedAnswer(U'\t'), "2026-12-13T08:15:30.123Z,names,both,C4,Tab,1,1234\n"},
        {typedAnswer(U'\x7f'), "2026-12-13T08:15:30.123Z,names,both,C4,Delete,1,1234\n"},
        {typedAnswer(U'\n'), "2026-12-13T08:15:30.123Z,names,both,C4,U+000A,1,1234\n"},
        {typedAnswer(U'\x01'), "2026-12-13T08:15:30.123Z,names,both,C4,U+0001,1,1234\n"},
        {typedAnswer(U'\u200b'), "2026-12-13T08:15:30.123Z,names,both,C4,U+200B,1,1234\n"},
        {typedAnswer(U'\U000F0000'), "2026-12-13T08:15:30.123Z,names,both,C4,U+F0000,1,1234\n"},
    };
    for (const Case& c : cases) {
        const QByteArray line = formatHistoryLine(c.record);
        EXPECT_EQ(line, QByteArray(c.line));
        const auto read = parseHistoryLine(line);
        ASSERT_TRUE(read) << line.toStdString();
        expectSame(*read, c.record, line);
    }
}

// Lines written before the keys had names hold the raw character.
TEST(HistoryLine, ReadsTheRawCharactersOfOlderLines) {
    struct Case {
        const char* line;
        char32_t typed;
    };
    // Raw forms still accepted: escape, backspace, tab and space bare, and CR and LF only inside
    // quotes. Each parses to the same record as typedAnswer of that character.
    const Case cases[] = {
        {"2026-12-13T08:15:30.123Z,names,both,C4,\x1b,1,1234\n", U'\x1b'},
        {"2026-12-13T08:15:30.123Z,names,both,C4,\b,1,1234\n", U'\b'},
        {"2026-12-13T08:15:30.123Z,names,both,C4,\"\r\",1,1234\n", U'\r'},
        {"2026-12-13T08:15:30.123Z,names,both,C4,\"\n\",1,1234\n", U'\n'},
        {"2026-12-13T08:15:30.123Z,names,both,C4, ,1,1234\n", U' '},
        {"2026-12-13T08:15:30.123Z,names,both,C4,\t,1,1234\n", U'\t'},
    };
    for (const Case& c : cases) {
        const auto read = parseHistoryLine(c.line);
        ASSERT_TRUE(read) << c.line;
        expectSame(*read, typedAnswer(c.typed), c.line);
    }
    // The file of an older version, read whole.
    QByteArray file = HistoryHeader.toByteArray();
    // The same lines after a header go through readHistoryLines too, so the file reader must take
    // them the same way, with none skipped.
    for (const Case& c : cases)
        file += c.line;
    const HistoryRead read = readAll(file);
    ASSERT_EQ(read.records.size(), std::size(cases));
    EXPECT_EQ(read.skippedLines, 0);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(read.records[i].typed, cases[i].typed) << i;
}

// Covers a time before the epoch (−1 ms gives the last millisecond of 1969), a leap day and the
// last millisecond of 2099. Each is written and read back to the same count.
TEST(HistoryLine, TimesAcrossTheCalendar) {
    struct Case {
        qint64 ms;
        const char* text;
    };
    const Case cases[] = {{0, "1970-01-01T00:00:00.000Z"},
                          {-1, "1969-12-31T23:59:59.999Z"},
                          {951'782'400'000, "2000-02-29T00:00:00.000Z"},
                          {4'102'444'799'999, "2099-12-31T23:59:59.999Z"}};
    for (const Case& c : cases) {
        AnswerRecord r = answer(14, Sign::None, 14);
        r.timeMs = c.ms;
        const QByteArray line = formatHistoryLine(r);
        EXPECT_TRUE(line.startsWith(c.text)) << line.toStdString();
        const auto read = parseHistoryLine(line);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->timeMs, c.ms);
    }
}

// A line with every field quoted and a line ending in CR LF both parse to the F#3 answer.
TEST(HistoryLine, ReadsQuotedFieldsAndCrLf) {
    const char* lines[] = {
        "\"2026-12-13T08:15:30.123Z\",\"piano\",\"treble\",\"F#3\",\"F#3\",\"1\",\"1234\"\n",
        "2026-12-13T08:15:30.123Z,piano,treble,F#3,F#3,1,1234\r\n",
    };
    for (const char* line : lines) {
        const auto read = parseHistoryLine(line);
        ASSERT_TRUE(read) << line;
        expectSame(*read, answer(10.5, Sign::Sharp, 10.5), line);
    }
}

// Each line must be refused. The reasons include a missing or extra column, no LF at the end, bad
// quoting, and a time that is not UTC ISO 8601 with milliseconds or names no real moment. Also
// refused are an unknown instrument or clef and a pitch spelling not used (E#3). For a typed
// answer: more than one character, a key name in the wrong case, or a U+ code under four digits or
// outside U+0001 to U+10FFFF. Others: a correct flag other than 0 or 1, a reading time outside 0
// to 2147483647 or with a fraction, the header, and a blank line.
TEST(HistoryLine, RefusesWhatIsNotAnAnswer) {
    const char* lines[] = {
        "2026-12-13T08:15:30.123Z,piano,treble,F#3,F#3,1,1234",         // no LF: torn
        "2026-12-13T08:15:30.123Z,piano,treble,F#3,F#3,1,1234,usb\n",   // a future column
        "2026-12-13T08:15:30.123Z,piano,treble,F#3,F#3,1\n",            // a column short
        "2026-12-13T08:15:30.123Z,piano,treble,F#3,F#3,1,1234\r",       // CR alone
        "2026-12-13T08:15:30.123Z,piano,treble,F#3,F#3,1,12\"34\n",     // a quote inside
        "2026-12-13T08:15:30.123Z,piano,treble,F#3,\"F#3\"x,1,1234\n",  // after a closing quote
        "2026-12-13T08:15:30.123Z,piano,treble,F#3,\"F#3,1,1234\n",     // an unclosed quote
        "2026-12-13 08:15:30.123Z,piano,treble,F#3,F#3,1,1234\n",       // not ISO
        "2026-02-30T08:15:30.123Z,piano,treble,F#3,F#3,1,1234\n",       // no such day
        "2026-12-13T24:00:00.000Z,piano,treble,F#3,F#3,1,1234\n",       // no such hour
        "2026-12-13T08:15:30Z,piano,treble,F#3,F#3,1,1234\n",           // no milliseconds
        "2026-12-13T08:15:30.123+01:00,piano,treble,F#3,F#3,1,1234\n",  // not UTC
        "2026-12-13T08:15:30.123Z,organ,treble,F#3,F#3,1,1234\n",
        "2026-12-13T08:15:30.123Z,piano,soprano,F#3,F#3,1,1234\n",
        "2026-12-13T08:15:30.123Z,piano,treble,E#3,F3,1,1234\n",
        "2026-12-13T08:15:30.123Z,piano,treble,F#3,,1,1234\n",
        "2026-12-13T08:15:30.123Z,piano,treble,F#3,C,1,1234\n",  // a letter for a key
        "2026-12-13T08:15:30.123Z,names,both,C4,CD,1,1234\n",    // two letters
        "2026-12-13T08:15:30.123Z,names,both,C4,\xff,1,1234\n",  // not UTF-8
        "2026-12-13T08:15:30.123Z,names,both,C4,,1,1234\n",
        "2026-12-13T08:15:30.123Z,names,both,C4,Escape,1,1234\n",    // no such name
        "2026-12-13T08:15:30.123Z,names,both,C4,esc,1,1234\n",       // nor in lower case
        "2026-12-13T08:15:30.123Z,names,both,C4,U+41,1,1234\n",      // too few digits
        "2026-12-13T08:15:30.123Z,names,both,C4,U+0000,1,1234\n",    // no character
        "2026-12-13T08:15:30.123Z,names,both,C4,U+110000,1,1234\n",  // beyond Unicode
        "2026-12-13T08:15:30.123Z,names,both,C4,U+00g1,1,1234\n",
        "2026-12-13T08:15:30.123Z,piano,treble,F#3,Esc,1,1234\n",  // a name for a key
        "2026-12-13T08:15:30.123Z,piano,treble,F#3,F#3,yes,1234\n",
        "2026-12-13T08:15:30.123Z,piano,treble,F#3,F#3,1,-5\n",
        "2026-12-13T08:15:30.123Z,piano,treble,F#3,F#3,1,2147483648\n",  // too many ms
        "2026-12-13T08:15:30.123Z,piano,treble,F#3,F#3,1,1.5\n",
        "time,instrument,clef,asked,answered,correct,ms\n",
        "\n",
    };
    for (const char* line : lines)
        EXPECT_FALSE(parseHistoryLine(line)) << line;
}

// The last two columns give the records kept and the lines skipped. Blank lines, the header and a
// leading byte order mark are not counted. A header with an extra column is skipped like any other
// line, so the future file gives 1 record and 2 skipped. A torn or unclosed line is skipped
// without swallowing the answer on the next line, and a quoted LF stays part of its field.
TEST(HistoryLine, ReadingSkipsAndCountsWhatIsNoAnswer) {
    const QByteArray good(Line.data(), Line.size());
    struct Case {
        const char* name;
        QByteArray text;
        size_t records;
        qsizetype skipped;
    };
    const Case cases[] = {
        {"empty", "", 0, 0},
        {"header only", HistoryHeader.toByteArray(), 0, 0},
        {"header with a byte order mark", "\xEF\xBB\xBF" + HistoryHeader.toByteArray() + good, 1,
         0},
        {"two answers", HistoryHeader.toByteArray() + good + good, 2, 0},
        {"torn last line", good + good.left(30), 1, 1},
        {"no LF at the end", good + good.chopped(1), 1, 1},
        {"torn line, the next answer on a line of its own", good.left(30) + "\n" + good, 1, 1},
        {"an open quote torn off before the next answer",
         "2026-12-13T08:15:30.123Z,names,both,C4,\"\n" + good, 1, 1},
        {"garbage between answers", good + "!@#$%^&*()\n" + QByteArray("\x00\x01\xff\n", 4) + good,
         2, 2},
        {"a future header and column",
         "time,instrument,clef,asked,answered,correct,ms,device\n" + good.chopped(1) + ",usb\n" +
             good,
         1, 2},
        {"empty lines", "\n\r\n" + good + "\n", 1, 0},
        {"CR LF lines", good.chopped(1) + "\r\n" + good.chopped(1) + "\r\n", 2, 0},
        {"a quoted LF typed", "2026-12-13T08:15:30.123Z,names,both,C4,\"\n\",0,800\n" + good, 2, 0},
        {"a long garbage line", QByteArray(100'000, 'x') + "\n" + good, 1, 1},
    };
    for (const Case& c : cases) {
        const HistoryRead read = readAll(c.text);
        EXPECT_EQ(read.records.size(), c.records) << c.name;
        EXPECT_EQ(read.skippedLines, c.skipped) << c.name;
    }
}

// Feeds the same text in pieces of 1 to 69 bytes. Each non-final call consumes only what it can
// settle, and the rest waits in pending for more bytes. Counts and typed characters must match the
// whole read: 4 records and 3 skipped.
TEST(HistoryLine, ReadingInPiecesGivesTheSameAnswers) {
    const QByteArray text = "\xEF\xBB\xBF" + HistoryHeader.toByteArray() + Line.toByteArray() +
                            "2026-12-13T08:15:30.123Z,names,both,C4,\"\"\"\",0,800\r\n" +
                            "garbage\n" + "2026-12-13T08:15:30.123Z,names,both,C4,\"\n\",0,800\n" +
                            "\"unclosed,\n" + Line.toByteArray() + Line.first(20).toByteArray();
    const HistoryRead whole = readAll(text);
    ASSERT_EQ(whole.records.size(), 4u);
    ASSERT_EQ(whole.skippedLines, 3);
    for (qsizetype piece = 1; piece < 70; ++piece) {
        HistoryRead read;
        QByteArray pending;
        for (qsizetype from = 0; from < text.size(); from += piece) {
            pending += text.mid(from, piece);
            // Drops the consumed prefix, so the next piece is appended to the unfinished tail,
            // which may stop inside a line or a quoted field.
            pending.remove(0, readHistoryLines(pending, false, read));
        }
        // With final set, whatever is still pending must be consumed in full.
        EXPECT_EQ(readHistoryLines(pending, true, read), pending.size());
        EXPECT_EQ(read.records.size(), whole.records.size()) << piece;
        EXPECT_EQ(read.skippedLines, whole.skippedLines) << piece;
        for (size_t i = 0; i < std::min(read.records.size(), whole.records.size()); ++i)
            EXPECT_EQ(read.records[i].typed, whole.records[i].typed) << piece;
    }
}
