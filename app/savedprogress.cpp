// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savedprogress.h"

#include <QDebug>
#include <QScopedValueRollback>

#include "arrangement.h"
#include "choicesfile.h"
#include "frmhuvud.h"
#include "historyrounds.h"
#include "messagebox.h"
#include "weakdraw.h"

namespace {
// Not passed through tr, so the title reads the same in every language.
const QString BoxTitle = QStringLiteral("Klangvik");  // the program's name, in every language
}  // namespace

// The rounds and choices files are named from the history file's path and sit beside it.
SavedProgress::SavedProgress(FrmHuvud& main, QString path)
    : m_main(main),
      m_file(std::move(path)),
      m_roundsPath(roundsPathBeside(m_file.path())),
      m_choicesPath(choicesPathBeside(m_file.path())) {
    // The file's existence is the setting.
    main.options().setSavingWanted(m_file.exists());
    // The loader's result is taken in savedRead when it signals loaded.
    connect(&m_loader, &HistoryLoader::loaded, this, &SavedProgress::savedRead);
}

void SavedProgress::loadSaved() {
    if (m_file.exists())
        m_loader.load(m_file.path());
}

void SavedProgress::savingWanted(bool wanted) {
    // Ignored while fail() turns the option off, so that change neither asks nor removes anything.
    if (m_failing)
        return;
    if (wanted) {
        // A file that is created turns saving on, and the current choices are written at once.
        if (const QString error = m_file.create(); !error.isEmpty())
            fail(error);
        else
            saveChoices();
        return;
    }
    const bool stop =
        askYesNo(&m_main, BoxTitle, tr("Sluta spara och radera dina sparade framsteg?"));
    if (!stop) {
        // The user kept the progress: the option is checked again and every file stays.
        m_main.options().setSavingWanted(true);
        return;
    }
    // The history goes last: while it is there, saving is on.
    QString error = removeFile(m_choicesPath);
    if (error.isEmpty())
        error = removeFile(m_roundsPath);
    if (error.isEmpty())
        error = m_file.remove();
    if (!error.isEmpty()) {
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
    // The draw reads m_answers through this at each draw, so it sees answers added later, loaded
    // ones included.
    m_main.round().exercise().setDraw([this](const DrawRules& rules) {
        return drawWeakExercise(rules, m_answers, m_main.round().exercise().random());
    });
}

void SavedProgress::answered(const AnswerRecord& record) {
    // Every answer is kept in memory, saved or not, for the weak-note draw.
    m_answers.push_back(record);
    // m_roundSaved counts the answers of this round saved in order; -1 means the round cannot be
    // marked complete, and noteIndex 0 starts counting again.
    if (record.noteIndex == 0)
        m_roundSaved = 0;
    if (!m_main.options().savingWanted()) {
        m_roundSaved = -1;
        return;
    }
    if (const QString error = m_file.append(record); !error.isEmpty()) {
        fail(error);
        return;
    }
    // A gap in the indexes, such as saving turned on partway through a round, leaves the round
    // unmarked.
    if (record.noteIndex != m_roundSaved) {
        m_roundSaved = -1;
        return;
    }
    // The count reaches NotesPerExercise only after indexes 0 up to NotesPerExercise - 1 were each
    // saved in turn.
    if (++m_roundSaved < NotesPerExercise)
        return;
    // The whole round is in the history: mark where it ends.
    const RoundMark mark{m_answers[m_answers.size() - NotesPerExercise].timeMs, record.timeMs};
    if (const QString error = appendLine(m_roundsPath, formatRoundLine(mark), RoundsHeader);
        !error.isEmpty())
        fail(error);
}

void SavedProgress::savedRead() {
    HistoryRead read = m_loader.takeResult();
    if (read.error.isEmpty()) {
        // The count of skipped lines is kept from a read that succeeded.
        m_skipped = read.skippedLines;
        emit earlierAnswersRead(read.records);
        // The saved answers came before this run's.
        m_answers.insert(m_answers.begin(), read.records.begin(), read.records.end());
    } else {
        fail(read.error);
    }
    // Emitted on failure too, so those waiting on the load always hear its end.
    emit loaded();
}

void SavedProgress::restoreChoices() {
    // Choices are read only while saving is on.
    if (!m_main.options().savingWanted())
        return;
    const ChoicesRead read = readChoices(m_choicesPath);
    // A problem is only warned about; whatever read.choices holds is still applied.
    if (!read.problem.isEmpty())
        qWarning().noquote() << QStringLiteral("klangvik: %1: %2").arg(m_choicesPath, read.problem);
    const SavedChoices& saved = read.choices;
    Options& options = m_main.options();
    // While m_restoring is set, saveChoices writes nothing, so the file is not rewritten halfway
    // through; the rollback clears it on every return.
    const QScopedValueRollback restoring(m_restoring, true);
    // From the first-start state, only what differs is chosen: the
    // instrument first, since choosing it checks every band again.
    if (saved.instrument != options.instrument())
        options.chooseInstrument(saved.instrument);
    if (saved.clef != options.clef())
        options.chooseClef(saved.clef);
    if (saved.neckTurned != options.neckRotated())
        options.setNeckRotated(saved.neckTurned);
    // Sharps and flats are only turned on, and only where the arrangement has a signs menu.
    if (arrangementFor(saved.instrument, saved.neckTurned).signsMenu) {
        if (saved.sharps)
            options.setSharps(true);
        if (saved.flats)
            options.setFlats(true);
    }
    // Only shown bands are unchecked here; none is checked.
    for (int band = 0; band < BandCount; ++band)
        if (options.bandShown(band) && !saved.bands[size_t(band)])
            options.setBandChecked(band, false);
    options.setWeakNotesWanted(saved.weakNotes);
    // A random key wins over the saved key.
    if (saved.randomKey)
        options.setRandomKey(true);
    else if (saved.key != options.key())
        options.chooseKey(saved.key);
}

void SavedProgress::saveChoices() {
    // Option changes made during restoreChoices, or with saving off, write nothing.
    if (m_restoring || !m_main.options().savingWanted())
        return;
    const Options& options = m_main.options();
    SavedChoices choices{options.instrument(),
                         options.clef(),
                         options.sharps(),
                         options.flats(),
                         options.neckRotated(),
                         options.weakNotesWanted(),
                         {},
                         options.key(),
                         options.randomKey()};
    // The bands are filled after the braced initialisation, which leaves them empty.
    for (int band = 0; band < BandCount; ++band)
        choices.bands[size_t(band)] = options.bandChecked(band);
    // A failed write is only warned about; saving stays on.
    if (const QString error = writeChoices(m_choicesPath, choices); !error.isEmpty())
        qWarning().noquote() << QStringLiteral("klangvik: %1: %2").arg(m_choicesPath, error);
}

void SavedProgress::fail(const QString& text) {
    showMessageBox(&m_main, BoxTitle, text, MessageIcon::Critical);
    // Set only around turning the option off, so savingWanted ignores that change and then works
    // again.
    m_failing = true;
    m_main.options().setSavingWanted(false);
    m_failing = false;
}
