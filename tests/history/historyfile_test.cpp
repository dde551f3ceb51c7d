// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <thread>

#include "historyfile.h"
#include "historyloader.h"

namespace {

// A correct answer at a fixed time. Only readingMs varies, and the tests use it to tell lines and
// writers apart.
AnswerRecord answer(qint32 readingMs) {
    AnswerRecord r;
    r.timeMs = 1'797'149'730'123;
    r.readingMs = readingMs;
    r.asked = 10.5;
    r.askedSign = Sign::Sharp;
    r.answered = 10.5;
    r.correct = true;
    return r;
}

// Returns a marker on failure, so an unreadable file never compares equal to empty contents.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Fails the test when the file can't be opened or not every byte is written; the ASSERTs return
// from this helper only.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Each test gets a fresh temporary folder. The path lies two folders down that do not exist yet,
// so create() has to make them.
struct HistoryFileTest : ::testing::Test {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("data/klangvik/answers.csv"));
    HistoryFile history{path};
};

}  // namespace

// Points XDG_DATA_HOME at a folder whose name has a space, then unsets it to get the
// ~/.local/share fallback. The old value is put back only when it was non-empty; otherwise the
// variable stays unset.
TEST(HistoryFilePath, FollowsXdgDataHome) {
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/tmp/some data");
    EXPECT_EQ(HistoryFile::defaultPath(), QStringLiteral("/tmp/some data/klangvik/answers.csv"));
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(HistoryFile::defaultPath(),
              QDir::homePath() + QStringLiteral("/.local/share/klangvik/answers.csv"));
    if (!previous.isEmpty())
        qputenv("XDG_DATA_HOME", previous);
}

// create() writes only the header. On an existing file it changes nothing, not even an appended
// line.
TEST_F(HistoryFileTest, CreateMakesFolderAndHeaderAndKeepsAnExistingFile) {
    EXPECT_FALSE(history.exists());
    EXPECT_EQ(history.create(), QString());
    EXPECT_TRUE(history.exists());
    EXPECT_EQ(contents(path), HistoryHeader.toByteArray());

    EXPECT_EQ(history.append(answer(700)), QString());
    const QByteArray saved = contents(path);
    EXPECT_EQ(history.create(), QString());
    EXPECT_EQ(contents(path), saved);
}

// Each append adds exactly formatHistoryLine's bytes after the header, and the lines read back in
// order.
TEST_F(HistoryFileTest, AppendsWholeLinesAndReadsThemBack) {
    ASSERT_EQ(history.create(), QString());
    for (int ms : {500, 600, 700})
        ASSERT_EQ(history.append(answer(ms)), QString());
    EXPECT_EQ(contents(path), HistoryHeader.toByteArray() + formatHistoryLine(answer(500)) +
                                  formatHistoryLine(answer(600)) + formatHistoryLine(answer(700)));
    const HistoryRead read = readHistory(path);
    EXPECT_EQ(read.error, QString());
    EXPECT_EQ(read.skippedLines, 0);
    ASSERT_EQ(read.records.size(), 3u);
    EXPECT_EQ(read.records[2].readingMs, 700);
}

// A last line cut off without its line feed is counted as skipped, and reading leaves it as it is.
// The next append first writes a lone line feed to close it, so the new answer is whole. The file
// then reads as two records, with the torn line still skipped.
TEST_F(HistoryFileTest, TornFileIsLeftAsItIsAndTheNextAnswerStartsItsOwnLine) {
    ASSERT_EQ(history.create(), QString());
    const QByteArray torn = HistoryHeader.toByteArray() + formatHistoryLine(answer(500)) +
                            "2026-12-13T08:15:31.000Z,piano,tre";
    write(path, torn);
    EXPECT_EQ(readHistory(path).skippedLines, 1);
    EXPECT_EQ(contents(path), torn);  // reading changes nothing

    ASSERT_EQ(history.append(answer(900)), QString());
    EXPECT_EQ(contents(path), torn + "\n" + formatHistoryLine(answer(900)));
    const HistoryRead read = readHistory(path);
    EXPECT_EQ(read.skippedLines, 1);
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[1].readingMs, 900);
}

// Every message is in Swedish and gives the native form of the path and the cause. Appending to a
// missing file creates neither the file nor its folder.
TEST_F(HistoryFileTest, FailuresNameTheFileAndTheReason) {
    const QString shown = QDir::toNativeSeparators(path);
    // Saving is off: nothing is created by an answer.
    EXPECT_EQ(history.append(answer(500)),
              "Det går inte att spara i filen " + shown + ": filen eller mappen finns inte.");
    EXPECT_FALSE(history.exists());
    EXPECT_EQ(readHistory(path).error,
              "Det går inte att läsa filen " + shown + ": filen eller mappen finns inte.");

    // A folder in the file's place.
    ASSERT_TRUE(QDir().mkpath(path));
    // With a folder at the path, exists() is true, yet create, append, read and remove each fail
    // with the folder named as the cause, and remove leaves the folder in place.
    EXPECT_TRUE(history.exists());
    EXPECT_EQ(history.create(), "Det går inte att skapa filen " + shown + ": det är en mapp.");
    EXPECT_EQ(history.append(answer(500)),
              "Det går inte att spara i filen " + shown + ": det är en mapp.");
    EXPECT_EQ(readHistory(path).error,
              "Det går inte att läsa filen " + shown + ": det är en mapp.");
    EXPECT_EQ(history.remove(), "Det går inte att radera filen " + shown + ": det är en mapp.");
    EXPECT_TRUE(QFileInfo(path).isDir());  // no folder of the user's is deleted

    // A file in the folder's place.
    const QString blocked = dir.filePath(QStringLiteral("file/klangvik/answers.csv"));
    // A plain file named file, standing where a folder is needed, makes create fail on that path.
    write(dir.filePath(QStringLiteral("file")), "x");
    EXPECT_EQ(HistoryFile(blocked).create(), "Det går inte att skapa filen " +
                                                 QDir::toNativeSeparators(blocked) +
                                                 ": en del av sökvägen är ingen mapp.");
}

// remove() also succeeds on a file already gone, and later appends fail instead of creating the
// file again.
TEST_F(HistoryFileTest, RemoveDeletesTheFileAndSavingStops) {
    ASSERT_EQ(history.create(), QString());
    EXPECT_EQ(history.remove(), QString());
    EXPECT_FALSE(history.exists());
    EXPECT_EQ(history.remove(), QString());  // already gone
    EXPECT_NE(history.append(answer(500)), QString());
    EXPECT_FALSE(history.exists());
}

// Two threads, each with its own HistoryFile on the same path, append 2000 lines apiece, and a
// writer stops at its first error. All 4000 lines must parse with nothing skipped and exactly half
// carrying 1111, so no line was split or mixed with the other writer's.
TEST_F(HistoryFileTest, TwoWritersAtOnceGiveWholeLines) {
    ASSERT_EQ(history.create(), QString());
    constexpr int Answers = 2000;
    auto writer = [this](qint32 ms) {
        const HistoryFile own(path);
        for (int i = 0; i < Answers; ++i)
            if (!own.append(answer(ms)).isEmpty())
                return;
    };
    std::thread first(writer, 1111), second(writer, 2222222);
    first.join();
    second.join();
    const HistoryRead read = readHistory(path);
    EXPECT_EQ(read.skippedLines, 0);
    ASSERT_EQ(read.records.size(), size_t(2 * Answers));
    int fromFirst = 0;
    for (const AnswerRecord& r : read.records)
        fromFirst += r.readingMs == 1111;
    EXPECT_EQ(fromFirst, Answers);
}

// load() returns at once with isLoading() true, and the loaded signal is awaited for up to 5 s.
// The garbage line appended to the file comes back as one skipped line. takeResult() hands the
// result over only once, so a second call gives no records.
TEST_F(HistoryFileTest, LoaderReadsOffTheUiThread) {
    ASSERT_EQ(history.create(), QString());
    ASSERT_EQ(history.append(answer(500)), QString());
    write(path, contents(path) + "garbage\n");
    HistoryLoader loader;
    QSignalSpy loaded(&loader, &HistoryLoader::loaded);
    loader.load(path);
    EXPECT_TRUE(loader.isLoading());
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_FALSE(loader.isLoading());
    HistoryRead read = loader.takeResult();
    EXPECT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.skippedLines, 1);
    EXPECT_TRUE(loader.takeResult().records.empty());  // handed over once
}
