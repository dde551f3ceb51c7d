// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savedprogress.h"

#include "frmhuvud.h"
#include "messagebox.h"
#include "statisticsviewer.h"
#include "weakdraw.h"

namespace {
const QString BoxTitle = QStringLiteral("Klangvik");  // the program's name, in every language
}  // namespace

SavedProgress::SavedProgress(FrmHuvud& main, StatisticsViewer& statistics, QString path)
    : m_main(main), m_statistics(statistics), m_file(std::move(path)) {
    // The file's existence is the setting.
    main.options().setSavingWanted(m_file.exists());
    // The connections come after the setting is read from the file, so any change signal from that
    // call reaches no slot here. Startup therefore neither creates the file nor asks the learner.
    connect(&main.options(), &Options::savingWantedChanged, this, &SavedProgress::savingWanted);
    connect(&main.options(), &Options::weakNotesWantedChanged, this,
            &SavedProgress::weakNotesWanted);
    connect(&main.round(), &Round::answerRecorded, this, &SavedProgress::answered);
    connect(&m_loader, &HistoryLoader::loaded, this, &SavedProgress::savedRead);
}

void SavedProgress::loadSaved() {
    // The result arrives later in savedRead, which emits loaded. With no file, nothing is read and
    // loaded is never emitted.
    if (m_file.exists())
        m_loader.load(m_file.path());
}

void SavedProgress::savingWanted(bool wanted) {
    // fail switches saving off while m_failing is set, so the change it causes neither asks the
    // learner nor removes the file.
    if (m_failing)
        return;
    if (wanted) {
        if (const QString error = m_file.create(); !error.isEmpty())
            fail(error);
        return;
    }
    const bool stop =
        askYesNo(&m_main, BoxTitle, tr("Sluta spara och radera dina sparade framsteg?"));
    if (!stop) {
        // Declining puts the setting back on, so it again matches the file still on disk.
        m_main.options().setSavingWanted(true);
        return;
    }
    if (const QString error = m_file.remove(); !error.isEmpty()) {
        showMessageBox(&m_main, BoxTitle, error, MessageIcon::Critical);
        // What is still on disk is still the setting.
        m_main.options().setSavingWanted(m_file.exists());
    }
}

void SavedProgress::weakNotesWanted(bool wanted) {
    if (!wanted) {
        m_main.round().exercise().setDraw({});
        return;
    }
    // The lambda reads m_answers at each draw, so answers recorded later and saved answers loaded
    // later both count.
    m_main.round().exercise().setDraw([this](const DrawRules& rules) {
        return drawWeakExercise(rules, m_answers, m_main.round().exercise().random());
    });
}

void SavedProgress::answered(const AnswerRecord& record) {
    // Every answer is kept for weak-note drawing even while saving is off. Only the append to the
    // file depends on the setting.
    m_answers.push_back(record);
    if (!m_main.options().savingWanted())
        return;
    if (const QString error = m_file.append(record); !error.isEmpty())
        fail(error);
}

void SavedProgress::savedRead() {
    HistoryRead read = m_loader.takeResult();
    if (read.error.isEmpty()) {
        m_skipped = read.skippedLines;
        m_statistics.addSaved(read.records);
        // The saved answers came before this run's.
        m_answers.insert(m_answers.begin(), read.records.begin(), read.records.end());
    } else {
        fail(read.error);
    }
    // loaded is emitted after a failed read too, so code waiting on it goes on either way.
    emit loaded();
}

void SavedProgress::fail(const QString& text) {
    showMessageBox(&m_main, BoxTitle, text, MessageIcon::Critical);
    m_failing = true;
    // Once saving is off, later answers no longer try to append to the file that failed.
    m_main.options().setSavingWanted(false);
    m_failing = false;
}
