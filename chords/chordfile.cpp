// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chordfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <utility>

namespace modAckord {

namespace {

// Only space and tab count as blanks; any other whitespace stays part of a value.
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}
bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

// Leading blanks are left alone here, because forEachField skips them itself before it checks for
// a quote.
QStringView withoutTrailingBlanks(QStringView text) {
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// Hands each field of one line (without its line end) to `field`, in order,
// while `field` returns true. Returns false when it was stopped.
template <typename Field>
bool forEachField(QStringView line, Field&& field) {
    qsizetype start = 0;
    for (;;) {
        while (start < line.size() && isBlank(line[start]))
            ++start;
        qsizetype comma;
        bool goOn;
        // A quoted value keeps its commas and inner blanks. For "A,m"  ,5x02210 the close is at
        // index 4 and the value is A,m. The comma search from 4 finds index 7, so the next field
        // starts at 8.
        if (start < line.size() && line[start] == u'"') {
            const qsizetype close = line.indexOf(u'"', start + 1);
            // Without a closing quote the value runs to the line's end, and the comma search from
            // there finds none, so the line ends.
            const qsizetype end = close < 0 ? line.size() : close;
            goOn = field(line.sliced(start + 1, end - start - 1));
            comma = line.indexOf(u',', end);
        } else {
            comma = line.indexOf(u',', start);
            const qsizetype end = comma < 0 ? line.size() : comma;
            goOn = field(withoutTrailingBlanks(line.sliced(start, end - start)));
        }
        if (!goOn)
            return false;
        // No comma left means the last field was handed over; a line ending in a comma still hands
        // one more, empty field.
        if (comma < 0)
            return true;
        start = comma + 1;
    }
}

// Bytes 0x80 to 0x9F of Windows-1252; the five it leaves undefined keep their
// own code, as Windows reads them. Every other byte is the Latin-1 character.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeWindows1252(QByteArrayView bytes) {
    // fromLatin1 gives each byte the character of the same code, so only codes 0x80 to 0x9F need
    // the table, indexed by code minus 0x80.
    QString text = QString::fromLatin1(bytes);
    for (QChar& c : text) {
        if (c.unicode() >= 0x80 && c.unicode() < 0xA0)
            c = QChar(Windows1252High[c.unicode() - 0x80]);
    }
    return text;
}

// The field cut to its first 7 characters, or filled up with blanks to 7.
QString fitFingering(QStringView field) {
    // A 5-character field gets two blanks after it, a 9-character one loses its last 2, and an
    // empty field becomes 7 blanks.
    QString fitted(FingeringLength, u' ');
    std::copy_n(field.begin(), std::min(field.size(), FingeringLength), fitted.begin());
    return fitted;
}

}  // namespace

QString decodeChordText(QByteArrayView bytes) {
    // Windows Notepad saves "Unicode" as UTF-16 with a byte order mark.
    for (const auto& [mark, encoding] :
         {std::pair{QByteArrayView("\xff\xfe"), QStringDecoder::Utf16LE},
          std::pair{QByteArrayView("\xfe\xff"), QStringDecoder::Utf16BE}}) {
        if (bytes.startsWith(mark))
            return QStringDecoder(encoding)(bytes.sliced(mark.size()));
    }
    {
        // Stateless makes an incomplete sequence at the end an error, so a file cut inside a
        // character falls back to Windows-1252. Empty bytes decode without error to empty text.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
    }  // the failed attempt is freed before the second one: the text is held once
    return decodeWindows1252(bytes);
}

ReadStop readChordRecords(QStringView text, const ChordSink& AddChordEntry) {
    QString name;
    int nameLine = 0;  // 0 while no name waits for its fingering
    qsizetype chords = 0;
    int line = 0;
    ReadStop stop;
    // A name waits for the field after it, its fingering.
    const auto takeField = [&](QStringView field) {
        if (nameLine == 0) {
            // An empty name passes; only an over-long one stops the reading, at the name's own
            // line.
            if (field.size() > MaxNameLength) {
                stop = {ReadStop::NameTooLong, line};
                return false;
            }
            name = field.toString();
            nameLine = line;
            return true;
        }
        // The limit is checked only when a fingering arrives, so exactly MaxChords records are
        // delivered before the stop.
        if (chords == MaxChords) {
            stop = {ReadStop::TooManyChords, nameLine};
            return false;
        }
        // Records go to the sink as they are read, so on any stop those before it are already
        // added.
        AddChordEntry(name, fitFingering(field));
        ++chords;
        nameLine = 0;
        return true;
    };
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = pos;
        while (end < text.size() && !isLineEnd(text[end]))
            ++end;
        ++line;
        const QStringView current = text.sliced(pos, end - pos);
        // A blank line hands no field, so a waiting name keeps waiting for the next line that has
        // one.
        const bool blankLine = withoutTrailingBlanks(current).isEmpty();
        if (!blankLine && !forEachField(current, takeField))
            return stop;
        // CR LF is one line end, but LF CR counts as two; the bound check keeps a final CR from
        // reading past the text.
        const bool crlf = end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n';
        pos = end + (crlf ? 2 : 1);
    }
    // An odd number of fields leaves the last name waiting, reported at that name's line.
    if (nameLine != 0)
        return {ReadStop::NameWithoutFingering, nameLine};
    return {};
}

bool chordFileExists(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

QString readChordFile(const QString& path, const ChordSink& AddChordEntry) {
    const QString shownPath = QDir::toNativeSeparators(path);
    if (!chordFileExists(path))
        return QCoreApplication::translate("modAckord", "Ackordfilen %1 finns inte.")
            .arg(shownPath);
    QFile file(path);
    // The size comes from the file system before opening, so an oversized file is never read; the
    // message shows the limit as 16 MB.
    if (file.size() > MaxFileSize)
        return QCoreApplication::translate("modAckord", "Ackordfilen %1 är för stor (över %2 MB).")
            .arg(shownPath, QString::number(MaxFileSize / (1024 * 1024)));
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("modAckord", "Ackordfilen %1 kan inte öppnas.")
            .arg(shownPath);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QCoreApplication::translate("modAckord", "Ackordfilen %1 kan inte läsas.")
            .arg(shownPath);

    const ReadStop stop = readChordRecords(decodeChordText(bytes), AddChordEntry);
    switch (stop.reason) {
        case ReadStop::AtEnd:
            return {};
        case ReadStop::NameWithoutFingering:
            return QCoreApplication::translate(
                       "modAckord",
                       "Ackordfilen %1 slutar på rad %2 med ett ackordnamn utan grepp.")
                .arg(shownPath, QString::number(stop.line));
        case ReadStop::NameTooLong:
            // arg fills the lowest-numbered marker first, so the path still goes to %1 though the
            // sentence names the line first.
            return QCoreApplication::translate(
                       "modAckord",
                       "Ackordnamnet på rad %2 i ackordfilen %1 är för långt (över %3 tecken).")
                .arg(shownPath, QString::number(stop.line), QString::number(MaxNameLength));
        case ReadStop::TooManyChords:
            return QCoreApplication::translate(
                       "modAckord",
                       "Ackordfilen %1 har fler än %2 ackord; läsningen slutade på rad %3.")
                .arg(shownPath, QString::number(MaxChords), QString::number(stop.line));
    }
    return {};
}

}  // namespace modAckord
