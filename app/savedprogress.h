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
class StatisticsViewer;

// Practice that carries over between runs: "S&para framsteg" keeps every
// answer in the history file (whose existence is the setting), where each
// round played whole ends and the choices of the drill, which the next start
// restores; the saved answers feed the statistics, and "Öva svaga t&oner"
// draws the notes the learner misses more often.
class SavedProgress : public QObject {
    Q_OBJECT
public:
    SavedProgress(FrmHuvud& main, StatisticsViewer& statistics,
                  QString path = HistoryFile::defaultPath());

    // Reads the saved answers off the user-interface thread; run once the
    // program is on screen.
    void loadSaved();

    // Every answer known: the saved ones, then this run's.
    const std::vector<AnswerRecord>& answers() const { return m_answers; }
    qint64 skippedLines() const { return m_skipped; }
    bool isLoading() const { return m_loader.isLoading(); }
    const QString& path() const { return m_file.path(); }

signals:
    // The reading of the saved answers has ended: they are shown, or a box
    // told why they could not be read.
    void loaded();

private:
    void savingWanted(bool wanted);
    void weakNotesWanted(bool wanted);
    void answered(const AnswerRecord& record);
    void savedRead();
    // The choices as the file beside the history holds them, made as the
    // learner would make them.
    void restoreChoices();
    void saveChoices();
    // A file that cannot be written or read: one box, saving off, nothing deleted.
    void fail(const QString& text);

    FrmHuvud& m_main;
    StatisticsViewer& m_statistics;
    HistoryFile m_file;
    QString m_roundsPath;
    QString m_choicesPath;
    HistoryLoader m_loader;
    std::vector<AnswerRecord> m_answers;
    qint64 m_skipped = 0;
    // The answers of the round under way saved so far, in order; -1 once one
    // was not.
    int m_roundSaved = -1;
    bool m_failing = false;  // saving goes off by itself: nothing to ask, nothing deleted
};
