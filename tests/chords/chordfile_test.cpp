// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "apppath.h"
#include "chordfile.h"
#include "chordtestsupport.h"

using namespace modAckord;

namespace {

using Entries = std::vector<std::pair<QString, QString>>;

// The sink holds entries by reference, so the vector must outlive every call of the returned sink.
ChordSink collectInto(Entries& entries) {
    return [&entries](const QString& name, const QString& fingering) {
        entries.emplace_back(name, fingering);
    };
}

// what names the case and its test; stop is what readChordRecords returns, a value-initialized
// ReadStop where the text is read to its end, otherwise a reason with the line where reading
// stopped.
struct ReadCase {
    const char* what;
    QString text;
    Entries expected;
    ReadStop stop;
};

// A name of exactly MaxNameLength characters is still read; one more character stops the reading
// with NameTooLong.
const QString LongName(MaxNameLength, u'B');

// A hundred records on one line of over a thousand characters, as a program that writes
// the whole collection on one line saves it.
QString hundredRecords() {
    // Each record adds a name and a fingering, each followed by a comma, so one line holds all 200
    // fields.
    QString line;
    for (int i = 0; i < 100; ++i)
        line += QStringLiteral("Am%1,2x02210,").arg(i);
    // Drops the comma after the last fingering so the line ends without an empty field.
    line.chop(1);
    return line;
}

Entries hundredEntries() {
    Entries entries;
    for (int i = 0; i < 100; ++i)
        entries.emplace_back(QStringLiteral("Am%1").arg(i), "2x02210");
    return entries;
}

// Commas and line ends both end a field and names and fingerings simply alternate, so a record may
// span lines and a line with one field shifts every later pair; fingerings are padded with blanks
// or cut to seven characters; only names count against MaxNameLength.
const ReadCase ReadCases[] = {
    {"the usual line", "Am,2x02210\r\n", {{"Am", "2x02210"}}, {}},
    {"a last line without line end",
     "A,2x02220\r\nAm,2x02210",
     {{"A", "2x02220"}, {"Am", "2x02210"}},
     {}},
    {"an empty text", "", {}, {}},
    {"a short fingering is filled with blanks", "A,x02220", {{"A", "x02220 "}}, {}},
    {"a long fingering is cut", "A,1x022100", {{"A", "1x02210"}}, {}},
    {"an empty fingering is all blanks", "Am,\r\n", {{"Am", "       "}}, {}},
    {"blanks before a field are skipped", "  Am, \t2x02210", {{"Am", "2x02210"}}, {}},
    {"blanks after a value are dropped", "Am  ,2x02210  \r\n", {{"Am", "2x02210"}}, {}},
    {"blanks inside a value stay", "A dur,2x 2220", {{"A dur", "2x 2220"}}, {}},
    {"a quoted name holds commas and blanks",
     "\" A, dur \",2x02220",
     {{" A, dur ", "2x02220"}},
     {}},
    {"a quoted fingering keeps its blanks", "A,\"2x0222 \"", {{"A", "2x0222 "}}, {}},
    {"text after the closing quote is dropped",
     "\"Am\"moll,2x02210\"x\"\r\n",
     {{"Am", "2x02210"}},
     {}},
    {"a quote inside an unquoted value is kept", "A\"m,2x02210", {{"A\"m", "2x02210"}}, {}},
    {"an unclosed quote runs to the end of its line",
     "\"A dur,2x02220\r\n2x02220",
     {{"A dur,2x02220", "2x02220"}},
     {}},
    {"quotes only", "\"\"\"\",\"\"\"", {{"", "       "}}, {}},
    {"two records on one line", "A,2x02220,Am,2x02210", {{"A", "2x02220"}, {"Am", "2x02210"}}, {}},
    {"a record over two lines", "Am\r\n2x02210\r\n", {{"Am", "2x02210"}}, {}},
    {"blank lines hold no field",
     "\r\n\r\nA,2x02220\r\n   \r\n\r\nAm,2x02210\r\n\r\n",
     {{"A", "2x02220"}, {"Am", "2x02210"}},
     {}},
    {"LF and lone CR end lines too",
     "A,2x02220\nAm,2x02210\rC,2x32010\n\r",
     {{"A", "2x02220"}, {"Am", "2x02210"}, {"C", "2x32010"}},
     {}},
    {"file order and duplicates kept",
     "C,2x32010\r\nA,2x02220\r\nC,2x32010\r\nam,2x02210\r\n",
     {{"C", "2x32010"}, {"A", "2x02220"}, {"C", "2x32010"}, {"am", "2x02210"}},
     {}},
    {"a name without fingering at the end",
     "A,2x02220\r\n\r\nAm\r\n\r\n",
     {{"A", "2x02220"}},
     {ReadStop::NameWithoutFingering, 3}},
    {"a line with one field shifts the pairing",
     "A\r\nAm,2x02210\r\nC,2x32010\r\n",
     {{"A", "Am     "}, {"2x02210", "C      "}},
     {ReadStop::NameWithoutFingering, 3}},
    {"a name of the longest length", LongName + ",2x24442", {{LongName, "2x24442"}}, {}},
    {"a longer name stops the reading",
     "A,2x02220\r\nC,2x32010\r\n" + LongName + "B,2x24442\r\nC,2x32010",
     {{"A", "2x02220"}, {"C", "2x32010"}},
     {ReadStop::NameTooLong, 3}},
    {"a long fingering is no long name",
     "A," + LongName + "B\r\nC,2x32010",
     {{"A", "BBBBBBB"}, {"C", "2x32010"}},
     {}},
    {"a line of many records has no limit",
     hundredRecords() + "\r\nC,2x32010",
     [] {
         // The hundred records on the long line come first, then "C" from the following line, in
         // file order.
         Entries entries = hundredEntries();
         entries.emplace_back("C", "2x32010");
         return entries;
     }(),
     {}},
};

// Names a failing case by its description.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.what;
}

class ReadChordRecords : public testing::TestWithParam<ReadCase> {};

// Checks both the return value and that the entries before a stop were still delivered in file
// order.
TEST_P(ReadChordRecords, GivesTheEntriesInFileOrder) {
    const ReadCase& c = GetParam();
    Entries entries;
    // The sink gets every entry before readChordRecords returns, so entries is complete when
    // compared.
    EXPECT_EQ(readChordRecords(c.text, collectInto(entries)), c.stop);
    EXPECT_EQ(entries, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadChordRecords, testing::ValuesIn(ReadCases),
                         [](const auto& info) {
                             std::string name;
                             // The description becomes the test name, with blanks and signs turned
                             // into '_'.
                             for (const char* p = info.param.what; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// UTF-8 is used only if the whole byte array is valid UTF-8; a single bad sequence, a cut-off
// sequence at the end or an overlong form makes every byte Windows-1252, so "\xc3\xa4 \xe4" gives
// "Ã¤ ä", and undefined bytes such as 0x81 become the same code point.
TEST(DecodeChordText, ReadsUtf8WhenTheWholeFileIsUtf8AndWindows1252Otherwise) {
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"Am,2x02210", "Am,2x02210"},
        {"Fl\xc3\xa4sk,\xe2\x82\xac", u"Fläsk,€"_qs},
        {"\357\273\277A,2x02220", "A,2x02220"},  // a byte order mark is dropped
        {"Fl\xe4sk \x80\x81\x9f\xff", u"Fläsk €\u0081Ÿÿ"_qs},
        {"\xc3\xa4 \xe4", u"Ã¤ ä"_qs},  // one invalid byte makes the whole file Windows-1252
        {"A\xc3", u"AÃ"_qs},            // a sequence cut off at the end
        {"\xc0\xaf", u"À¯"_qs},         // an overlong form
        {QByteArrayLiteral("A\0B"), QString::fromUtf16(u"A\0B", 3)},
    };
    // The hex dump of the bytes identifies the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(decodeChordText(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

// A trailing separator on the folder is not doubled, and the result uses the platform's
// separators, hence the expected path goes through QDir::toNativeSeparators.
TEST(AppFilePath, JoinsFolderAndFileWithOneSeparator) {
    const struct {
        const char* folder;
        const char* path;
    } cases[] = {
        {"/opt/klangvik", "/opt/klangvik/ackord.dat"},
        {"/opt/klangvik/", "/opt/klangvik/ackord.dat"},
        {"/", "/ackord.dat"},
        {"C:/", "C:/ackord.dat"},
        {"C:/Program Files/Klangvik", "C:/Program Files/Klangvik/ackord.dat"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppFilePath(c.folder, "ackord.dat"), QDir::toNativeSeparators(c.path))
            << c.folder;
    // The one-argument form joins the file name to the application's folder.
    EXPECT_EQ(AppFilePath("ackord.dat"),
              AppFilePath(QCoreApplication::applicationDirPath(), "ackord.dat"));
}

TEST(ChordFileExists, WantsARegularFileThatIsNotHidden) {
    ChordFolder folder;
    // Everything below needs the chord file, so an empty path from a failed write ends the test.
    const QString file = folder.write("A,2x02220\r\n");
    ASSERT_FALSE(file.isEmpty());
    // A folder, a hidden file, a link to the chord file and a link to a file that never existed
    // sit next to it.
    ASSERT_TRUE(QDir(folder.path("")).mkdir("folder"));
    folder.write("A,2x02220\r\n", ".hidden");
    QFile::link(file, folder.path("link"));
    QFile::link(folder.path("gone"), folder.path("dangling"));

    const struct {
        const char* name;
        bool exists;
    } cases[] = {
        {"ackord.dat", true}, {"missing", false}, {"folder", false},
        {".hidden", false},   {"link", true},     {"dangling", false},
    };
    // A link counts only when it leads to an existing regular file; the dangling link and the
    // folder do not.
    for (const auto& c : cases)
        EXPECT_EQ(chordFileExists(folder.path(c.name)), c.exists) << c.name;
}

// readChordFile: what the whole file gives, and the error that stopped it.
struct FileResult {
    // Entries read before the reading stopped; they stay even when error is set.
    Entries entries;
    // Empty when the whole file was read.
    QString error;
};

// The sink appends to result.entries, which readChordFile fills before its error is stored.
FileResult readFile(const QString& path) {
    FileResult result;
    result.error = readChordFile(path, collectInto(result.entries));
    return result;
}

TEST(ReadChordFile, ReadsAWindows1252File) {
    ChordFolder folder;
    // Both 0xE4 and 0x80 are invalid as UTF-8, so the file is read as Windows-1252 and they give ä
    // and €.
    const FileResult r = readFile(folder.write("A\xe4,2x02220\r\nB\x80,2x24442\r\n"));
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.entries, (Entries{{u"Aä"_qs, "2x02220"}, {u"B€"_qs, "2x24442"}}));
}

TEST(ReadChordFile, ReportsWhatStoppedItWithFileAndLine) {
    ChordFolder folder;
    // Messages show the path with the platform's separators.
    const QString shown = QDir::toNativeSeparators(folder.path());

    // folder.path() defaults to ackord.dat, which has not been written yet.
    FileResult r = readFile(folder.path());
    EXPECT_EQ(r.error, "Ackordfilen " + shown + " finns inte.");

    // A folder under the file's name is reported like a missing file.
    QDir(folder.path("")).mkdir("ackord.dat");
    r = readFile(folder.path());
    EXPECT_EQ(r.error, "Ackordfilen " + shown + " finns inte.");
    // Removes the folder so that write can create the file under the same name.
    QDir(folder.path("")).rmdir("ackord.dat");

    r = readFile(folder.write("A,2x02220\r\nAm,2x02210\r\nC\r\n"));
    EXPECT_EQ(r.entries, (Entries{{"A", "2x02220"}, {"Am", "2x02210"}}));
    EXPECT_EQ(r.error, "Ackordfilen " + shown + " slutar på rad 3 med ett ackordnamn utan grepp.");

    r = readFile(folder.write("A,2x02220\r\n" + QByteArray(10 * 1024 * 1024, 'A')));
    EXPECT_EQ(r.entries, (Entries{{"A", "2x02220"}}));
    EXPECT_EQ(r.error,
              "Ackordnamnet på rad 2 i ackordfilen " + shown + " är för långt (över 1000 tecken).");
}

TEST(ReadChordFile, RefusesAFileLargerThanItsLimitWithoutReadingIt) {
    ChordFolder folder;
    QFile file(folder.write("A,2x02220\r\n"));
    // The file grows one byte past MaxFileSize; the reader must refuse it from its size alone and
    // give no entries.
    ASSERT_TRUE(file.resize(MaxFileSize + 1));
    const FileResult r = readFile(file.fileName());
    EXPECT_TRUE(r.entries.empty());
    EXPECT_EQ(r.error, "Ackordfilen " + QDir::toNativeSeparators(file.fileName()) +
                           " är för stor (över 16 MB).");
}

// Whatever the bytes, the reading ends in entries or in an error.
TEST(ReadChordFile, TakesAnyBytes) {
    // A fixed seed makes the noise the same on every run, so a failure can be repeated.
    QRandomGenerator random(4);
    QByteArray noise(1024 * 1024, '\0');
    // noise.size() / 4 words of 32 bits fill all 1 MiB.
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    QByteArray quotesAndBreaks;
    // Index 0 and every third index after it add a quote, a comma and a line end, the others a
    // lone quote, which tests unclosed quotes running over many lines.
    for (int i = 0; i < 100000; ++i)
        quotesAndBreaks += i % 3 ? "\"" : "\",\r\n";

    ChordFolder folder;
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"noise", noise},
        {"NUL bytes", QByteArray(300000, '\0')},
        {"NUL bytes in records", QByteArrayLiteral("A\0m,2x0\000210\r\n\0,\0\r\n")},
        // Not at the file's start: there ÿþ is the byte order mark of UTF-16.
        {"invalid UTF-8", QByteArray("\xe4\xff\xfe,\xc3\r\n").repeated(100000)},
        {"quotes and line ends", quotesAndBreaks},
        {"commas", QByteArray(1000, ',') + "\r\n"},
    };
    // Each kind of bytes is written to the same file name in turn, overwriting the last.
    for (const auto& c : cases) {
        const FileResult r = readFile(folder.write(c.bytes));
        // Any message that stops the reading names a line ("rad "), so an empty error or one with
        // a line number means the reading ended normally; a size or missing-file error would fail.
        const bool ended = r.error.isEmpty() || r.error.contains("rad ", Qt::CaseInsensitive);
        EXPECT_TRUE(ended) << c.what << ": " << r.error.toStdString();
    }
    // NUL bytes stay in the text as NUL characters; the second record's fingering is one NUL
    // padded with six blanks.
    const FileResult withNul = readFile(folder.write(cases[2].bytes));
    const Entries nulEntries = {
        {QString::fromUtf16(u"A\0m", 3), QString::fromUtf16(u"2x0\000210", 7)},
        {QString(QChar(0)), QString::fromUtf16(u"\0      ", 7)},
    };
    EXPECT_EQ(withNul.entries, nulEntries);
    // One invalid byte makes the whole file Windows-1252, so each of the 100000 repeats gives one
    // record: name "äÿþ" and the fingering "Ã" padded to seven characters.
    const FileResult invalid = readFile(folder.write(cases[3].bytes));
    ASSERT_EQ(invalid.entries.size(), 100000u);
    EXPECT_EQ(invalid.entries[0], (std::pair{u"äÿþ"_qs, u"Ã      "_qs}));
}

TEST(ReadChordFile, ReadsALargeFileUpToItsLimitOfChords) {
    const QByteArray bytes =
        QByteArray("Am7,2x02010\r\n").repeated(MaxChords) + "C,\r\n2x32010\r\n";
    ChordFolder folder;
    qsizetype count = 0;
    EXPECT_EQ(
        readChordFile(folder.write(bytes), [&count](const QString&, const QString&) { ++count; }),
        "Ackordfilen " + QDir::toNativeSeparators(folder.path()) +
            " har fler än 1000000 ackord; läsningen slutade på rad 1000001.");
    // The sink is called exactly MaxChords times, not once for the refused record.
    EXPECT_EQ(count, MaxChords);
}

// AppFilePath(ChordFileName) looks for the file in the application's folder, so it must be copied
// next to the test program.
TEST(ReadChordFile, ReadsTheShippedFileWithChordsForEveryKey) {
    Entries entries;
    EXPECT_EQ(readChordFile(AppFilePath(ChordFileName), collectInto(entries)), "");
    // Each root A to G must start at least one chord name.
    for (const QChar key : u"ABCDEFG"_qs) {
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                                [key](const auto& e) { return e.first.startsWith(key); }))
            << "no chords under " << key.toLatin1();
    }
    for (const auto& [name, fingering] : entries) {
        // fingering[0] always exists because the reader pads each fingering to seven characters;
        // it must name a string from 1 to 6.
        EXPECT_TRUE(fingering[0] >= u'1' && fingering[0] <= u'6') << name.toStdString();
        // The six string marks may only be a fret from 0 to 8 or "x".
        for (const QChar c : QStringView(fingering).sliced(1))
            EXPECT_TRUE(u"012345678x"_qs.contains(c)) << name.toStdString();
    }
}

}  // namespace
