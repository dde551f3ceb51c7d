// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFile>
#include <utility>
#include <vector>

#include "chordfile.h"
#include "chordtestsupport.h"

using namespace modAckord;

namespace {

using Entries = std::vector<std::pair<QString, QString>>;

// Both fixtures hold the same chords, saved as Windows Notepad's "Unicode"
// (little endian) and "Unicode big endian".
TEST(ReadChordFile, ReadsUtf16WithAByteOrderMark) {
    const Entries expected = {
        {"A dur", "2x02220"},    {"Am", "2x02210"},
        {"Ess, dur", "3x12341"}, {u"Fiss moll åäö"_qs, "1244222"},
        {u"B€"_qs, "2x24442"},
    };
    for (const char* name : {"utf16le_bom.dat", "utf16be_bom.dat"}) {
        Entries entries;
        const QString error = readChordFile(QStringLiteral(KLANGVIK_CHORD_FIXTURES "/") + name,
                                            [&](const QString& chord, const QString& fingering) {
                                                entries.emplace_back(chord, fingering);
                                            });
        EXPECT_EQ(error, "") << name;
        EXPECT_EQ(entries, expected) << name;
    }
}

TEST(DecodeChordText, ReadsUtf16OnlyAfterItsByteOrderMark) {
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QByteArrayLiteral("\xff\xfe"
                           "A\0\xe4\0,\0\xac\x20"),
         u"Aä,€"_qs},
        {QByteArrayLiteral("\xfe\xff"
                           "\0A\0\xe4\0,\x20\xac"),
         u"Aä,€"_qs},
        {QByteArrayLiteral("\xff\xfe"), ""},
        // Without the mark the bytes are no UTF-16: NUL bytes and all, as they are.
        {QByteArrayLiteral("A\0m\0"), QString::fromUtf16(u"A\0m\0", 4)},
        // The mark's bytes later in the file are Windows-1252.
        {QByteArrayLiteral("A\xff\xfe"), u"Aÿþ"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeChordText(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

}  // namespace
