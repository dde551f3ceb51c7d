// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>

// The chord file ackord.dat and its reader (module modAckord).
//
// The file is a sequence of fields; each record is two of them, the chord's
// name and its fingering. A comma or a line end (CR LF, LF or CR) ends a
// field. Blanks (spaces and tabs) before a field are skipped, and so are those
// after an unquoted value. A field that begins with a double quote runs to the
// next double quote on its line, or to the line's end when there is none; the
// quotes are not part of the value and whatever follows the closing quote up to
// the next separator is dropped. A line of nothing but blanks holds no field.
namespace modAckord {

inline const QString ChordFileName = QStringLiteral("ackord.dat");

// A fingering is exactly this many characters: the thick string's number, then
// the marks of strings 1 to 6.
inline constexpr qsizetype FingeringLength = 7;

// Longer names are an error: no chord needs them, and a name of that size
// would take the window seconds to lay out. Lines have no limit of their own:
// many records may share one.
inline constexpr qsizetype MaxNameLength = 1000;

// Larger files are an error: a chord collection is a few kilobytes, and the
// whole file is held in memory while it is read.
inline constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

// More chords are an error: each takes room in the store and in the chord
// list of its key, far more than its few bytes in the file.
inline constexpr qsizetype MaxChords = 1'000'000;

// Receives each record in file order: the name and the fitted fingering.
using ChordSink = std::function<void(const QString& name, const QString& fingering)>;

// Where the reading of a text stopped.
struct ReadStop {
    enum Reason { AtEnd, NameWithoutFingering, NameTooLong, TooManyChords };
    Reason reason = AtEnd;
    int line = 0;  // the line of the name without fingering, the long name, or the extra chord
    bool operator==(const ReadStop&) const = default;
};

// The file's bytes as text: UTF-16 (little or big endian) when they begin with
// its byte order mark, UTF-8 when the whole file is valid UTF-8, otherwise
// Windows-1252. A byte order mark is dropped.
QString decodeChordText(QByteArrayView bytes);

// Reads the records of a chord file's text and hands each to AddChordEntry.
ReadStop readChordRecords(QStringView text, const ChordSink& AddChordEntry);

// Whether the path names a regular file that is not hidden, as the chord file
// must be; a folder or a hidden file of that name counts as missing.
bool chordFileExists(const QString& path);

// Reads the chord file at the path and hands each record to AddChordEntry.
// Returns a one-line description of the error that stopped the reading, or an
// empty text when the whole file was read.
QString readChordFile(const QString& path, const ChordSink& AddChordEntry);

}  // namespace modAckord
