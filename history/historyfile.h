// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

#include "answerrecord.h"
#include "historyline.h"

// The learner's saved answers: one file that only ever grows, a line at a
// time. Its existence is the choice to save. Every operation that fails
// returns the text of a box to show (title "Klangvik") that names the file and
// the reason; an empty text means it went well.
class HistoryFile {
    Q_DECLARE_TR_FUNCTIONS(HistoryFile)

public:
    // $XDG_DATA_HOME/klangvik/answers.csv, by default
    // ~/.local/share/klangvik/answers.csv.
    static QString defaultPath();

    explicit HistoryFile(QString path = defaultPath());

    const QString& path() const { return m_path; }
    // Whether anything stands at the path, a file or not: saving is on.
    bool exists() const;

    // Makes the folder and the file with its header line; a file that is
    // already there is left as it is.
    QString create() const;
    // Adds the answer as one line with one write, so that another program
    // appending at the same time never splits it. The line starts on a line
    // of its own even when the file does not end in a line end. Nothing is
    // created: with the file gone, this fails.
    QString append(const AnswerRecord& answer) const;
    // Deletes the file; a file that is not there is fine.
    QString remove() const;

    // The text of a box about the path: what failed, with the reason of the
    // system's error number.
    enum class Action { Create, Append, Read, Remove };
    static QString errorText(Action action, const QString& path, int error);

private:
    QString m_path;
};

// Adds the line to the file at the path with one write, so that another
// program appending at the same time never splits it, on a line of its own
// even when the file does not end in a line end. With a header, a missing
// file is made and an empty one gets the header first; without, nothing is
// created. Returns the text of a box, empty when it went well.
QString appendLine(const QString& path, QByteArray line, QByteArrayView header = {});
// Deletes the file; a file that is not there is fine. Returns the text of a
// box, empty when it went well.
QString removeFile(const QString& path);

// Reads a history file: every answer in it and the count of lines skipped.
// Meant to run off the UI thread: it touches nothing but the file, which it
// reads in pieces and leaves as it is.
HistoryRead readHistory(const QString& path);
