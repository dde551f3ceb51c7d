// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QObject>
#include <vector>

#include "answerrecord.h"
#include "historyfile.h"
#include "historyloader.h"

class FrmHuvud;

// Practice that carries over between runs: "S&para framsteg" keeps every
// answer in the history file (whose existence is the setting), where each
// round played whole ends and the choices of the drill, which the next start
// restores; the saved answers feed the statistics, and "Öva svaga t&oner"
// draws the notes the learner misses more often.
class SavedProgress : public QObject {
    Q_OBJECT
public:
    explicit SavedProgress(FrmHuvud& main, QString path = HistoryFile::defaultPath());

    // Makes the choices the file beside the history holds, as the learner
    // would, without saving them again; run once at start.
    void restoreChoices();
    // Reads the saved answers off the user-interface thread; run once the
    // program is on screen.
    void loadSaved();

    // What the learner chose and did.
    void savingWanted(bool wanted);
    void weakNotesWanted(bool wanted);
    void answered(const AnswerRecord& record);
    // Keeps the choices of the drill while saving is on.
    void saveChoices();

    // Every answer known: the saved ones, then this run's.
    const std::vector<AnswerRecord>& answers() const { return m_answers; }
    qint64 skippedLines() const { return m_skipped; }
    bool isLoading() const { return m_loader.isLoading(); }
    const QString& path() const { return m_file.path(); }

signals:
    // The answers saved in earlier runs, read.
    void earlierAnswersRead(const std::vector<AnswerRecord>& records);
    // The reading of the saved answers has ended: they are shown, or a box
    // told why they could not be read.
    void loaded();

private:
    void savedRead();
    // A file that cannot be written or read: one box, saving off, nothing deleted.
    void fail(const QString& text);

    FrmHuvud& m_main;
    HistoryFile m_file;
    QString m_roundsPath;
    QString m_choicesPath;
    HistoryLoader m_loader;
    std::vector<AnswerRecord> m_answers;
    qint64 m_skipped = 0;
    // The answers of the round under way saved so far, in order; -1 once one
    // was not.
    int m_roundSaved = -1;
    bool m_failing = false;    // saving goes off by itself: nothing to ask, nothing deleted
    bool m_restoring = false;  // the saved choices being made: nothing to save
};
