// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "choicesfile.h"

namespace {

// Choices with instrument, clef, the three flags, a band pattern and a negative key set, used
// below as the round-trip value both as text and on disk.
SavedChoices guitarInBass() {
    SavedChoices c;
    c.instrument = Instrument::Guitar;
    c.clef = ClefMode::Bass;
    c.sharps = true;
    c.neckTurned = true;
    c.weakNotes = true;
    c.bands = {true, false, true, true, true, false};
    c.key = Key{-3};
    return c;
}

}  // namespace

// The text is fixed to the byte: a comment line, then one key=value per line in a set order. Flags
// are written as 1 or 0, the six bands as six digits in order and the key as a signed number, and
// flats and random-key appear even when 0.
TEST(ChoicesFile, WrittenAsTheLearnerReadsIt) {
    EXPECT_EQ(formatChoices(guitarInBass()),
              "# Klangvik: the choices restored at start while progress is saved\n"
              "instrument=guitar\nclef=bass\nsharps=1\nflats=0\nneck-turned=1\nweak-notes=1\n"
              "bands=101110\nkey=-3\nrandom-key=0\n");
}

// Each case gives the text, the choices expected back and whether a problem is reported. Unknown
// keys are passed over silently. A bad line is reported while the other lines still count, as
// KeyOutOfRange and NoEquals keep clef=treble. Empty text, and text cut by four bytes so it no
// longer ends in a line feed, are reported with the defaults alone.
TEST(ChoicesFile, Read) {
    SavedChoices names;
    names.instrument = Instrument::NoteNames;
    SavedChoices trebleOnly;
    trebleOnly.clef = ClefMode::Treble;
    SavedChoices tenorInDMajor;
    tenorInDMajor.clef = ClefMode::Tenor;
    tenorInDMajor.key = Key{2};
    SavedChoices randomKey;
    randomKey.randomKey = true;
    const QByteArray written = formatChoices(guitarInBass());
    struct Case {
        std::string name;
        QByteArray text;
        SavedChoices choices;
        bool problem;
    };
    const Case cases[] = {
        {"AsWritten", written, guitarInBass(), false},
        {"FirstStart", formatChoices({}), {}, false},
        {"Empty", "", {}, true},
        {"Torn", written.chopped(4), {}, true},
        {"UnknownKeys", "tuning=G\nmicrophone=1\ninstrument=names\n", names, false},
        {"CClefAndKey", "clef=tenor\nkey=2\n", tenorInDMajor, false},
        {"RandomKey", "random-key=1\n", randomKey, false},
        {"KeyOutOfRange", "key=8\nclef=treble\n", trebleOnly, true},
        {"KeyNotANumber", "key=G\n", {}, true},
        {"CommentsSpacesAndCrLf", "# mine\r\n\r\n  instrument = names \r\n", names, false},
        {"InstrumentOutOfRange", "instrument=banjo\nclef=treble\n", trebleOnly, true},
        {"ClefOutOfRange", "clef=soprano\n", {}, true},
        {"FlagOutOfRange", "sharps=2\nclef=treble\n", trebleOnly, true},
        {"BandsTooFew", "bands=10111\n", {}, true},
        {"BandsNotBits", "bands=1011x1\n", {}, true},
        {"NoEquals", "instrument\nclef=treble\n", trebleOnly, true},
        {"NoKey", "=guitar\n", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChoicesRead read = parseChoices(c.text);
        // Compared with == inside EXPECT_TRUE, so a mismatch shows no field values.
        EXPECT_TRUE(read.choices == c.choices);
        EXPECT_EQ(!read.problem.isEmpty(), c.problem) << read.problem.toStdString();
    }
}

TEST(ChoicesFile, OnDisk) {
    QTemporaryDir dir;
    // The choices file sits in the history file's folder under the name choices.conf.
    const QString path = choicesPathBeside(dir.filePath(QStringLiteral("answers.csv")));
    EXPECT_EQ(path, dir.filePath(QStringLiteral("choices.conf")));

    // Missing: a first start, nothing to tell.
    ChoicesRead read = readChoices(path);
    EXPECT_TRUE(read.choices == SavedChoices());
    EXPECT_TRUE(read.problem.isEmpty());

    // Written whole over a longer file, nothing of it left behind.
    QFile longer(path);
    // A 4097-byte file goes there first, so a shorter write must replace it entirely. The listing
    // afterwards also shows that no other file is left in the folder.
    ASSERT_TRUE(longer.open(QIODevice::WriteOnly));
    longer.write(QByteArray(4096, '#') + '\n');
    longer.close();
    EXPECT_EQ(writeChoices(path, guitarInBass()), QString());
    read = readChoices(path);
    EXPECT_TRUE(read.choices == guitarInBass());
    EXPECT_TRUE(read.problem.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("choices.conf")});

    // A folder in its place cannot be read, nor written.
    ASSERT_TRUE(QFile::remove(path));
    // With a folder at the path, reading gives the defaults with a problem, writing reports an
    // error, and the folder stays in place.
    ASSERT_TRUE(QDir().mkdir(path));
    read = readChoices(path);
    EXPECT_TRUE(read.choices == SavedChoices());
    EXPECT_FALSE(read.problem.isEmpty());
    EXPECT_FALSE(writeChoices(path, guitarInBass()).isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
}
