// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "historyline.h"

#include <QList>
#include <QString>
#include <array>
#include <chrono>
#include <cstdio>
#include <limits>

#include "typedkey.h"
#include "writtennote.h"

namespace {

// The columns, in order: time, instrument, clef, asked note, answer, correct (0 or 1) and reading
// time in milliseconds, as recordOf reads them.
constexpr int FieldCount = 7;
// A quoted field holds at most this many bytes: the longest field, the time,
// is 24. A longer one is a torn line's open quote running into the next lines.
constexpr qsizetype MaxQuotedField = 32;
// The longest typed answer is a key's name, "Backspace".
constexpr qsizetype MaxTypedField = 16;
constexpr QByteArrayView ByteOrderMark = "\xEF\xBB\xBF";

// A name's place in its table is its enum value, both for writing and for reading, so reordering a
// table changes what every saved line means.
constexpr std::array<QByteArrayView, 3> InstrumentNames = {"guitar", "piano", "names"};
constexpr std::array<QByteArrayView, 5> ClefNames = {"both", "treble", "bass", "alto", "tenor"};

// The enumerations count from 0 in the order of the name tables.
template <typename Enum, size_t N>
std::optional<Enum> enumOf(const std::array<QByteArrayView, N>& names, QByteArrayView field) {
    // An exact, case-sensitive match; "Piano" gives nothing.
    for (size_t i = 0; i < N; ++i)
        if (field == names[i])
            return Enum(i);
    return {};
}

// Time

using Days = std::chrono::days;
using Milliseconds = std::chrono::milliseconds;
constexpr qint64 MsPerDay = 86'400'000;
// A '0' in the pattern marks a digit place, and every other character must appear exactly as it
// is.
constexpr QByteArrayView TimePattern = "0000-00-00T00:00:00.000Z";

// The value of the digits at [from, from + count), or -1 for anything else.
int digits(QByteArrayView text, qsizetype from, qsizetype count) {
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return -1;
        value = 10 * value + (c - '0');
    }
    return value;
}

}  // namespace

// floor, not truncation, keeps inDay from 0 to MsPerDay - 1 before 1970 too: ms = -1 gives day -1
// and inDay 86,399,999, which is 1969-12-31T23:59:59.999Z.
QByteArray formatHistoryTime(qint64 ms) {
    const Days day = std::chrono::floor<Days>(Milliseconds(ms));
    const std::chrono::year_month_day date{std::chrono::sys_days(day)};
    const qint64 inDay = ms - day.count() * MsPerDay;
    char text[40];
    const int n =
        std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", int(date.year()),
                      unsigned(date.month()), unsigned(date.day()), int(inDay / 3'600'000),
                      int(inDay / 60'000 % 60), int(inDay / 1000 % 60), int(inDay % 1000));
    return QByteArray(text, n);
}

std::optional<qint64> parseHistoryTime(QByteArrayView text) {
    // The length is checked first, so every index that digits uses is inside the text.
    if (text.size() != TimePattern.size())
        return {};
    // Checks only the separators; the digit places are left to digits, which gives -1 for a
    // non-digit.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (TimePattern[i] != '0' && text[i] != TimePattern[i])
            return {};
    const int year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    const int hour = digits(text, 11, 2), minute = digits(text, 14, 2);
    const int second = digits(text, 17, 2), ms = digits(text, 20, 3);
    // Month and day ranges are left to date.ok(), which turns away month 0 or 13 and a 29 February
    // outside a leap year. A second of 60 is turned away here.
    if (year < 0 || month < 0 || day < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || ms < 0)
        return {};
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    if (!date.ok())
        return {};
    const qint64 days = std::chrono::sys_days(date).time_since_epoch().count();
    // The inverse of formatHistoryTime: 1970-01-02T00:00:00.000Z gives 1 × 86,400,000.
    return days * MsPerDay + ((hour * 60 + minute) * 60 + second) * 1000 + ms;
}

QByteArrayView instrumentName(Instrument instrument) {
    // Indexes the table by the enum's value, with no range check.
    return InstrumentNames[size_t(instrument)];
}

std::optional<Instrument> instrumentNamed(QByteArrayView name) {
    return enumOf<Instrument>(InstrumentNames, name);
}

QByteArrayView clefName(ClefMode clef) {
    return ClefNames[size_t(clef)];
}

std::optional<ClefMode> clefNamed(QByteArrayView name) {
    return enumOf<ClefMode>(ClefNames, name);
}

namespace {

// Fields

QByteArray csvField(const QByteArray& value) {
    // Only a value holding a comma, quote, CR or LF is quoted, with its quotes doubled: a"b
    // becomes "a""b".
    if (!value.contains(',') && !value.contains('"') && !value.contains('\r') &&
        !value.contains('\n'))
        return value;
    QByteArray quoted = value;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

// The typed character of a field: the name of a key, or one character;
// nothing for any other text or for a field that is not UTF-8.
std::optional<char32_t> typedOf(QByteArrayView field) {
    // A single ASCII byte is taken as it is, except a NUL byte, which gives nothing.
    if (field.size() == 1 && uchar(field[0]) < 0x80)  // the usual letter
        return field[0] ? std::optional<char32_t>(char32_t(field[0])) : std::nullopt;
    if (field.isEmpty() || field.size() > MaxTypedField)
        return {};
    const QString text = QString::fromUtf8(field);
    if (text.toUtf8() != field)
        return {};  // not UTF-8: the decoder replaced something
    return typedKeyOfName(text);
}

std::optional<qint32> parseMs(QByteArrayView field) {
    // Eleven or more digits cannot fit in qint32. Ten digits are summed in qint64 and compared
    // with the maximum, so "2147483648" is turned away.
    if (field.isEmpty() || field.size() > 10)
        return {};
    qint64 value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return {};
        value = 10 * value + (c - '0');
    }
    if (value > std::numeric_limits<qint32>::max())
        return {};
    return qint32(value);
}

using Fields = std::array<QByteArrayView, FieldCount>;

// A field that cannot be read rejects the whole line. The answer field is read as a typed
// character for the note-names instrument and as a pitch name otherwise. The asked note is stored
// as its code together with its sign, so its spelling survives.
std::optional<AnswerRecord> recordOf(const Fields& f) {
    AnswerRecord r;
    const auto time = parseHistoryTime(f[0]);
    const auto instrument = instrumentNamed(f[1]);
    const auto clef = clefNamed(f[2]);
    const auto asked = parsePitchName(f[3]);
    const auto ms = parseMs(f[6]);
    if (!time || !instrument || !clef || !asked || !ms || (f[5] != "1" && f[5] != "0"))
        return {};
    if (*instrument == Instrument::NoteNames) {
        const auto typed = typedOf(f[4]);
        if (!typed)
            return {};
        r.typed = *typed;
    } else {
        const auto answered = parsePitchName(f[4]);
        if (!answered)
            return {};
        r.answered = codeOf(*answered);
    }
    r.timeMs = *time;
    r.instrument = *instrument;
    r.clef = *clef;
    r.asked = codeOf(*asked);
    r.askedSign = asked->sign;
    r.correct = f[5] == "1";
    r.readingMs = *ms;
    return r;
}

// Compares each field with the matching comma-separated name in HistoryHeader; the last field runs
// to the end of the names.
bool isHeader(const Fields& f) {
    const QByteArrayView names = HistoryHeader.chopped(1);  // without its LF
    qsizetype from = 0;
    for (int i = 0; i < FieldCount; ++i) {
        QByteArrayView field = f[i];
        if (i == 0 && field.startsWith(ByteOrderMark))
            field = field.sliced(ByteOrderMark.size());  // a spreadsheet's mark
        const qsizetype to = i + 1 < FieldCount ? names.indexOf(',', from) : names.size();
        if (field != names.sliced(from, to - from))
            return false;
        from = to + 1;
    }
    return true;
}

// Splitting a line into fields

enum class Split { Record, Blank, Garbage, NeedMore };

// Fields point either into the text or into unquoted, so they are valid only while both the text
// and this struct live, and only until the next split into the struct.
struct SplitRecord {
    Fields fields;
    std::array<std::array<char, MaxQuotedField>, FieldCount> unquoted;  // quoted fields' values
    qsizetype length = 0;  // of the record, its line end included
};

// Splits the record at the front of the text into its seven fields.
Split splitRecord(QByteArrayView text, bool atEnd, SplitRecord& out) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    // At the end of the file no more bytes can come, so an unfinished record is Garbage; otherwise
    // NeedMore asks the caller for more.
    const Split more = atEnd ? Split::Garbage : Split::NeedMore;
    const char* p = begin;
    for (int count = 0;; ++count) {
        // An eighth field.
        if (count == FieldCount)
            return Split::Garbage;  // a column more
        // The value of a quoted field is copied into unquoted with its doubled quotes undone, so
        // the field can point at it.
        if (p < end && *p == '"') {
            char* const value = out.unquoted[count].data();
            qsizetype size = 0;
            for (++p;; ++p) {
                // A quote that is the last byte read so far might be the first half of a doubled
                // quote, so more bytes are needed to decide.
                if (p == end || (*p == '"' && p + 1 == end && !atEnd))
                    return more;
                if (*p == '"' && (p + 1 == end || p[1] != '"'))
                    break;
                // More than MaxQuotedField bytes ends the field as Garbage, so a torn open quote
                // cannot swallow the lines after it.
                if (size == MaxQuotedField)
                    return Split::Garbage;
                if (*p == '"')
                    ++p;  // a doubled quote stands for one
                value[size++] = *p;
            }
            ++p;
            out.fields[count] = QByteArrayView(value, size);
        } else {
            const char* const from = p;
            // An unquoted field ends at a comma, a line end or a quote; a quote inside it makes
            // the line Garbage.
            while (p < end && *p != ',' && *p != '\n' && *p != '\r' && *p != '"')
                ++p;
            if (p < end && *p == '"')
                return Split::Garbage;
            out.fields[count] = QByteArrayView(from, p - from);
        }
        // After a field: a comma, the line's end, or the end of the text so far.
        if (p == end)
            return more;  // at the end of the file: a torn line
        if (*p == ',') {
            ++p;
            continue;
        }
        // CRLF is taken as a line end; a CR followed by anything else is Garbage.
        if (*p == '\r') {
            if (p + 1 == end)
                return more;
            if (p[1] != '\n')
                return Split::Garbage;
            ++p;
        }
        if (*p != '\n')
            return Split::Garbage;  // something after a closing quote
        out.length = p + 1 - begin;
        // Blank is a line holding only LF or CRLF, that is, a length of at most 2 with an empty
        // first field.
        if (count == 0 && out.length <= 2 && out.fields[0].isEmpty())
            return Split::Blank;
        // length is set before this return, so a line with too few fields is Garbage yet still has
        // its length.
        return count + 1 == FieldCount ? Split::Record : Split::Garbage;
    }
}

}  // namespace

// Writes the asked note spelled with its sign. A typed answer goes through csvField because it may
// be any character; pitch names are written unquoted.
QByteArray formatHistoryLine(const AnswerRecord& answer) {
    QByteArray line = formatHistoryTime(answer.timeMs);
    line.reserve(64);
    const QByteArray asked = pitchName(spelledNote(answer.asked, answer.askedSign)).toLatin1();
    const QByteArray answered = answer.typed ? csvField(typedKeyName(answer.typed).toUtf8())
                                             : pitchName(spelledNote(answer.answered)).toLatin1();
    line += ',' + instrumentName(answer.instrument).toByteArray() + ',' +
            clefName(answer.clef).toByteArray() + ',' + asked + ',' + answered + ',' +
            (answer.correct ? '1' : '0') + ',' + QByteArray::number(answer.readingMs) + '\n';
    return line;
}

std::optional<AnswerRecord> parseHistoryLine(QByteArrayView line) {
    SplitRecord split;
    // atEnd is true because the line is all there is, and the record must cover the whole text, so
    // anything after its line end rejects it.
    if (splitRecord(line, true, split) != Split::Record || split.length != line.size())
        return {};
    return recordOf(split.fields);
}

// Returns how many bytes were used; readHistory keeps the rest for the next call.
qsizetype readHistoryLines(QByteArrayView text, bool atEnd, HistoryRead& into) {
    SplitRecord split;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const QByteArrayView rest = text.sliced(pos);
        const Split kind = splitRecord(rest, atEnd, split);
        // Nothing of the unfinished record is used, so it is returned to the caller whole.
        if (kind == Split::NeedMore)
            break;
        if (kind == Split::Blank) {
            pos += split.length;
            continue;
        }
        if (kind == Split::Record) {
            // A well-formed line whose values cannot be read is skipped without being counted when
            // it is the header; otherwise it is counted as skipped.
            if (const auto record = recordOf(split.fields)) {
                into.records.push_back(*record);
                pos += split.length;
                continue;
            }
            if (isHeader(split.fields)) {
                pos += split.length;
                continue;
            }
        }
        // Skipped up to its first LF, where the next line starts whatever
        // this one held.
        const qsizetype lineEnd = rest.indexOf('\n');
        // With no LF yet and more bytes to come, the line is left unused so that it can be skipped
        // whole later.
        if (lineEnd < 0 && !atEnd)
            break;
        // At the end of the file, a skipped text with no LF runs to the end and counts as one
        // line.
        pos = lineEnd < 0 ? text.size() : pos + lineEnd + 1;
        ++into.skippedLines;
    }
    return pos;
}
