// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "choicesfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

#include "historyline.h"

namespace {

// Written as the first line of every formatted file; parsing passes over it like any other line
// starting with "#".
constexpr QByteArrayView Comment =
    "# Klangvik: the choices restored at start while progress is saved";

// Only exactly "1" or "0" is taken. A value such as "yes", "01" or an empty one gives nothing, and
// the choice keeps its first-start value.
std::optional<bool> flag(QByteArrayView value) {
    if (value == "1")
        return true;
    if (value == "0")
        return false;
    return {};
}

// The key is a count of signs from -7 to 7, with flats below 0. A value toInt cannot read, or one
// out of range such as 8, gives nothing.
std::optional<Key> keyNamed(QByteArrayView value) {
    bool ok = false;
    const int signs = value.toInt(&ok);
    if (!ok || signs < -7 || signs > 7)
        return {};
    return Key{signs};
}

// Needs exactly one 0 or 1 per band, the top band first. A text of the wrong length, or any other
// character in it, gives nothing, so the bands are left as at a first start rather than changed in
// part.
std::optional<std::array<bool, BandCount>> bands(QByteArrayView value) {
    std::array<bool, BandCount> checked{};
    if (value.size() != BandCount)
        return {};
    for (int k = 0; k < BandCount; ++k) {
        const auto on = flag(value.sliced(k, 1));
        if (!on)
            return {};
        checked[size_t(k)] = *on;
    }
    return checked;
}

// Sets the choice of the key from the value; false for a value it cannot take.
bool take(SavedChoices& c, QByteArrayView key, QByteArrayView value) {
    // Writes the choice only when the value was read; the result tells take, and through it
    // parseChoices, whether the line counts as a problem.
    const auto set = [](auto& choice, const auto& read) {
        if (read)
            choice = *read;
        return bool(read);
    };
    if (key == "instrument")
        return set(c.instrument, instrumentNamed(value));
    if (key == "clef")
        return set(c.clef, clefNamed(value));
    if (key == "sharps")
        return set(c.sharps, flag(value));
    if (key == "flats")
        return set(c.flats, flag(value));
    if (key == "neck-turned")
        return set(c.neckTurned, flag(value));
    if (key == "weak-notes")
        return set(c.weakNotes, flag(value));
    if (key == "bands")
        return set(c.bands, bands(value));
    if (key == "key")
        return set(c.key, keyNamed(value));
    if (key == "random-key")
        return set(c.randomKey, flag(value));
    return true;  // a key of a later version
}

}  // namespace

QString choicesPathBeside(const QString& historyPath) {
    return QFileInfo(historyPath).dir().filePath(QStringLiteral("choices.conf"));
}

QByteArray formatChoices(const SavedChoices& c) {
    const auto bit = [](bool on) { return on ? '1' : '0'; };
    QByteArray bandText;
    for (const bool checked : c.bands)
        bandText += bit(checked);
    // Every key is written on every call and every line ends in '\n', so the text always ends in a
    // line end and parseChoices does not take it for one cut short.
    return Comment.toByteArray() + "\ninstrument=" + instrumentName(c.instrument).toByteArray() +
           "\nclef=" + clefName(c.clef).toByteArray() + "\nsharps=" + bit(c.sharps) +
           "\nflats=" + bit(c.flats) + "\nneck-turned=" + bit(c.neckTurned) +
           "\nweak-notes=" + bit(c.weakNotes) + "\nbands=" + bandText +
           "\nkey=" + QByteArray::number(c.key.signs) + "\nrandom-key=" + bit(c.randomKey) + '\n';
}

ChoicesRead parseChoices(QByteArrayView text) {
    ChoicesRead read;
    // An empty text also lands here. The lines before the cut are not used, even those that would
    // have been read.
    if (!text.endsWith('\n')) {
        read.problem = QCoreApplication::translate(
            "ChoicesFile", "filen är avbruten; valen från första starten gäller");
        return read;
    }
    int number = 0;
    // number counts blank and comment lines too, so a reported line number matches the line's
    // place in the file. The empty piece after the final '\n' is passed over.
    for (QByteArrayView line : text.toByteArray().split('\n')) {
        ++number;
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // equals > 0 turns away a line with no '=' and one that starts with it. Key and value are
        // both trimmed, so "sharps = 1" is taken. Only the first bad line is reported, but the
        // lines after it are still read.
        const qsizetype equals = line.indexOf('=');
        const bool taken = equals > 0 && take(read.choices, line.first(equals).trimmed(),
                                              line.sliced(equals + 1).trimmed());
        if (!taken && read.problem.isEmpty())
            read.problem =
                QCoreApplication::translate("ChoicesFile",
                                            "rad %1 är inget val som går att göra och hoppas över")
                    .arg(number);
    }
    return read;
}

ChoicesRead readChoices(const QString& path) {
    QFile file(path);
    // A missing file gives the defaults with an empty problem, which readChoices' callers see as
    // nothing wrong.
    if (!file.exists())
        return {};
    // When open fails the text stays empty and the error that open set is reported through
    // errorString.
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError) {
        ChoicesRead read;
        read.problem =
            QCoreApplication::translate(
                "ChoicesFile", "det går inte att läsa filen (%1); valen från första starten gäller")
                .arg(file.errorString());
        return read;
    }
    return parseChoices(text);
}

QString writeChoices(const QString& path, const SavedChoices& choices) {
    // QSaveFile writes into a file of its own and only commit puts it in place. If any of open,
    // write or commit fails, the old file stays and the reason comes from errorString.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(formatChoices(choices)) < 0 ||
        !file.commit())
        return QCoreApplication::translate("ChoicesFile", "det går inte att spara valen (%1)")
            .arg(file.errorString());
    return {};
}
