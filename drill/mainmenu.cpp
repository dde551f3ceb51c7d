// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainmenu.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "accessiblemenu.h"
#include "arrangement.h"

namespace {

// How long popUpWithFirstEntryActive waits for the window system to report that the menu has the
// keys.
constexpr std::chrono::milliseconds KeysToMenuWait{250};

// An entry is not checkable and unchecked unless the arguments say otherwise.
QAction* entry(QMenu* menu, const char* name, const QString& caption, bool checkable = false,
               bool checked = false) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    action->setChecked(checked);
    return action;
}

QMenu* submenu(QMenu* menu, const char* name, const QString& caption) {
    QMenu* sub = menu->addMenu(caption);
    sub->setObjectName(QString::fromLatin1(name));
    return sub;
}

}  // namespace

// Two passes. The first collects, in lower case, the letter after each existing '&'; the second
// marks, in each caption without '&', its first letter not yet taken. For {"C", "&Slumpvis",
// "Cis"}, "s" is taken first, "C" becomes "&C", and "Cis" becomes "C&is" because c is taken. A
// caption with no free letter stays unmarked.
QStringList withAccessLetters(QStringList captions) {
    QString taken;
    for (const QString& caption : captions) {
        const qsizetype at = caption.indexOf(u'&');
        if (at >= 0 && at + 1 < caption.size())
            taken += caption[at + 1].toLower();
    }
    for (QString& caption : captions) {
        if (caption.contains(u'&'))
            continue;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar letter = caption[i].toLower();
            if (caption[i].isLetter() && !taken.contains(letter)) {
                taken += letter;
                caption.insert(i, u'&');
                break;
            }
        }
    }
    return captions;
}

MainMenu::MainMenu(Options& options, QWidget* parent) : QObject(parent), m_options(options) {
    build(parent);
    // The instrument decides, through the arrangement, whether the rotate entry and the signs
    // submenu are shown, before the marks are set again.
    connect(&options, &Options::instrumentChosen, this, [this] {
        const Arrangement shown = arrangementFor(m_options.instrument(), m_options.neckRotated());
        mnuFileRotateGitarr->setVisible(shown.rotateEntry);
        mnuFileFortecken->menuAction()->setVisible(shown.signsMenu);
        showOptions();
    });
    // Every option that an entry's mark shows sets the marks again when it changes, so the menu
    // follows changes made anywhere.
    for (auto changed :
         {&Options::clefChosen, &Options::signsChanged, &Options::keyChosen, &Options::keyDrawn})
        connect(&options, changed, this, &MainMenu::showOptions);
    for (auto wanted : {&Options::neckRotatedChanged, &Options::chordViewerWantedChanged,
                        &Options::soundWantedChanged, &Options::microphoneWantedChanged,
                        &Options::statisticsWantedChanged, &Options::savingWantedChanged,
                        &Options::weakNotesWantedChanged})
        connect(&options, wanted, this, &MainMenu::showOptions);
}

void MainMenu::build(QWidget* parent) {
    describeMenuEntries();
    mnuFile = new QMenu(tr("&Arkiv"), parent);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    // A pop-up menu shows no title: a screen reader names it by this.
    mnuFile->setAccessibleName(tr("Meny"));
    // The initial marks (Piano, Båda, the first key) hold only until showOptions first sets them
    // from the options.
    QAction* mnuFileNew = entry(mnuFile, "mnuFileNew", tr("&Starta om"));
    mnuFileShowackord = entry(mnuFile, "mnuFileShowackord", tr("Ackord&visaren"), true);

    mnuFileInstrument = submenu(mnuFile, "mnuFileInstrument", tr("&Instrument"));
    mnuFileInsGitarr = entry(mnuFileInstrument, "mnuFileInsGitarr", tr("&Gitarr"), true);
    mnuFileInsPiano = entry(mnuFileInstrument, "mnuFileInsPiano", tr("&Piano"), true, true);
    mnuFileInsNotnamn = entry(mnuFileInstrument, "mnuFileInsNotnamn", tr("&Notnamn"), true);

    mnuFileClave = submenu(mnuFile, "mnuFileClave", tr("&Klaver"));
    mnuFileClaveBoth = entry(mnuFileClave, "mnuFileClaveBoth", tr("&Båda"), true, true);
    mnuFileClaveGKlav = entry(mnuFileClave, "mnuFileClaveGKlav", tr("&G-Klav"), true);
    mnuFileClaveFKlav = entry(mnuFileClave, "mnuFileClaveFKlav", tr("&F-Klav"), true);
    mnuFileClaveAlt = entry(mnuFileClave, "mnuFileClaveAlt", tr("&Altklav"), true);
    mnuFileClaveTenor = entry(mnuFileClave, "mnuFileClaveTenor", tr("&Tenorklav"), true);

    mnuFileFortecken = submenu(mnuFile, "mnuFileFortecken", tr("&Förtecken"));
    mnuFileForteckenKors =
        entry(mnuFileFortecken, "mnuFileForteckenKors", tr("&Korsförtecken"), true);
    mnuFileForteckenB = entry(mnuFileFortecken, "mnuFileForteckenB", tr("&B-Förtecken"), true);

    mnuFileTonart = submenu(mnuFile, "mnuFileTonart", tr("To&nart"));
    // The key captions and the random entry get their access letters together, so the random
    // entry's &S is reserved and no key caption takes s.
    QStringList keyCaptions;
    for (int k = 0; k < KeyCount; ++k)
        keyCaptions << keyCaption(keyAt(k));
    keyCaptions << tr("&Slumpvis");
    keyCaptions = withAccessLetters(keyCaptions);
    // A QActionGroup is exclusive by default, so one key stays marked. The random entry stays
    // outside the group and is marked on its own.
    auto* keyEntries = new QActionGroup(this);
    for (int k = 0; k < KeyCount; ++k) {
        // The entry is made with an empty name, then named by its index, for example
        // mnuFileTonart3.
        mnuFileTonartKey[k] = entry(mnuFileTonart, "", keyCaptions[k], true, k == 0);
        mnuFileTonartKey[k]->setObjectName(QStringLiteral("mnuFileTonart%1").arg(k));
        keyEntries->addAction(mnuFileTonartKey[k]);
    }
    mnuFileTonart->addSeparator()->setObjectName(QStringLiteral("mnuFileTonartLine1"));
    mnuFileTonartSlump = entry(mnuFileTonart, "mnuFileTonartSlump", keyCaptions.last(), true);

    // Hidden until the arrangement for an instrument shows it.
    mnuFileRotateGitarr = entry(mnuFile, "mnuFileRotateGitarr", tr("&Rotera gitarr"), true);
    mnuFileRotateGitarr->setVisible(false);
    mnuFileStatistik = entry(mnuFile, "mnuFileStatistik", tr("S&tatistik"), true);
    mnuFileSpara = entry(mnuFile, "mnuFileSpara", tr("S&para framsteg"), true);
    mnuFileSvaga = entry(mnuFile, "mnuFileSvaga", tr("Öva svaga t&oner"), true);
    mnuFileLjud = entry(mnuFile, "mnuFileLjud", tr("&Ljud"), true);
    mnuFileMikrofon = entry(mnuFile, "mnuFileMikrofon", tr("&Mikrofon"), true);
    mnuFileHide = entry(mnuFile, "mnuFileHide", tr("&Dölj"));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileLine1"));
    mnuFileExit = entry(mnuFile, "mnuFileExit", tr("&Avsluta"));

    mnuHelp = new QMenu(tr("&Hjälp"), parent);
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpAbout = entry(mnuHelp, "mnuHelpAbout", tr("&Om"));

    auto* instrumentEntries = new QActionGroup(this);
    for (QAction* instrument : {mnuFileInsGitarr, mnuFileInsPiano, mnuFileInsNotnamn})
        instrumentEntries->addAction(instrument);
    auto* clefEntries = new QActionGroup(this);
    for (QAction* clef : {mnuFileClaveBoth, mnuFileClaveGKlav, mnuFileClaveFKlav, mnuFileClaveAlt,
                          mnuFileClaveTenor})
        clefEntries->addAction(clef);

    // Qt sets an entry's mark as it is chosen; the options follow the mark.
    connect(mnuFile, &QMenu::aboutToShow, this, &MainMenu::opening);
    // Hiding ends any wait for the keys, so a wait left from an earlier opening cannot make an
    // entry active later; the fallback timer's disconnect then also returns false.
    connect(mnuFile, &QMenu::aboutToHide, this, [this] { disconnect(m_keysToMenu); });
    for (QMenu* menu :
         {mnuFile, mnuFileInstrument, mnuFileClave, mnuFileFortecken, mnuFileTonart}) {
        // Each of the five menus reports open as it shows, so openChanged(true) can come more than
        // once while one menu tree is open. menuClosing reports closed only once none is visible.
        connect(menu, &QMenu::aboutToShow, this, [this] { emit openChanged(true); });
        connect(menu, &QMenu::aboutToHide, this, &MainMenu::menuClosing);
    }
    connect(mnuFileNew, &QAction::triggered, this, &MainMenu::restartChosen);
    // Any entry other than Gitarr and Piano maps to NoteNames.
    connect(instrumentEntries, &QActionGroup::triggered, this, [this](QAction* chosen) {
        m_options.chooseInstrument(chosen == mnuFileInsGitarr  ? Instrument::Guitar
                                   : chosen == mnuFileInsPiano ? Instrument::Piano
                                                               : Instrument::NoteNames);
    });
    connect(clefEntries, &QActionGroup::triggered, this, [this](QAction* chosen) {
        m_options.chooseClef(chosen == mnuFileClaveGKlav   ? ClefMode::Treble
                             : chosen == mnuFileClaveFKlav ? ClefMode::Bass
                             : chosen == mnuFileClaveAlt   ? ClefMode::Alto
                             : chosen == mnuFileClaveTenor ? ClefMode::Tenor
                                                           : ClefMode::Both);
    });
    connect(keyEntries, &QActionGroup::triggered, this, [this](QAction* chosen) {
        // The group holds only these entries, so chosen is always found and its index is that of
        // its key.
        const auto at = std::find(mnuFileTonartKey.begin(), mnuFileTonartKey.end(), chosen);
        m_options.chooseKey(keyAt(int(at - mnuFileTonartKey.begin())));
    });
    // Each checkable entry passes its new checked state straight to its setter.
    Options* options = &m_options;
    connect(mnuFileForteckenKors, &QAction::triggered, options, &Options::setSharps);
    connect(mnuFileForteckenB, &QAction::triggered, options, &Options::setFlats);
    connect(mnuFileTonartSlump, &QAction::triggered, options, &Options::setRandomKey);
    connect(mnuFileRotateGitarr, &QAction::triggered, options, &Options::setNeckRotated);
    connect(mnuFileShowackord, &QAction::triggered, options, &Options::setChordViewerWanted);
    connect(mnuFileLjud, &QAction::triggered, options, &Options::setSoundWanted);
    connect(mnuFileMikrofon, &QAction::triggered, options, &Options::setMicrophoneWanted);
    connect(mnuFileStatistik, &QAction::triggered, options, &Options::setStatisticsWanted);
    connect(mnuFileSpara, &QAction::triggered, options, &Options::setSavingWanted);
    connect(mnuFileSvaga, &QAction::triggered, options, &Options::setWeakNotesWanted);
    connect(mnuFileHide, &QAction::triggered, this, &MainMenu::hideChosen);
    connect(mnuFileExit, &QAction::triggered, this, &MainMenu::exitChosen);
    connect(mnuHelpAbout, &QAction::triggered, this, &MainMenu::aboutChosen);
}

void MainMenu::showOptions() {
    const std::pair<QAction*, bool> marks[] = {
        {mnuFileInsGitarr, m_options.instrument() == Instrument::Guitar},
        {mnuFileInsPiano, m_options.instrument() == Instrument::Piano},
        {mnuFileInsNotnamn, m_options.instrument() == Instrument::NoteNames},
        {mnuFileClaveBoth, m_options.clef() == ClefMode::Both},
        {mnuFileClaveGKlav, m_options.clef() == ClefMode::Treble},
        {mnuFileClaveFKlav, m_options.clef() == ClefMode::Bass},
        {mnuFileClaveAlt, m_options.clef() == ClefMode::Alto},
        {mnuFileClaveTenor, m_options.clef() == ClefMode::Tenor},
        {mnuFileTonartSlump, m_options.randomKey()},
        {mnuFileForteckenKors, m_options.sharps()},
        {mnuFileForteckenB, m_options.flats()},
        {mnuFileRotateGitarr, m_options.neckRotated()},
        {mnuFileShowackord, m_options.chordViewerWanted()},
        {mnuFileLjud, m_options.soundWanted()},
        {mnuFileMikrofon, m_options.microphoneWanted()},
        {mnuFileStatistik, m_options.statisticsWanted()},
        {mnuFileSpara, m_options.savingWanted()},
        {mnuFileSvaga, m_options.weakNotesWanted()}};
    // Every mark is set from the options. Checking the key's entry unchecks the other keys through
    // the exclusive group.
    for (auto [mark, checked] : marks)
        mark->setChecked(checked);
    mnuFileTonartKey[indexOfKey(m_options.key())]->setChecked(true);
}

// A submenu that closes while its parent stays open leaves the menu reported as open.
void MainMenu::menuClosing() {
    // The closing menu is no longer visible; its parent or a submenu may be.
    for (const QMenu* menu :
         {mnuFile, mnuFileInstrument, mnuFileClave, mnuFileFortecken, mnuFileTonart})
        if (menu->isVisible())
            return;
    emit openChanged(false);
}

void MainMenu::popUp(QPoint at) {
    mnuFile->popup(at);
}

void MainMenu::popUpWithFirstEntryActive(QPoint at) {
    mnuFile->popup(at);
    // The menu takes the keys from the active window, which the window system
    // reports after the menu has opened: a screen reader would read that window
    // after the first entry. So the entry is made active once the menu has the
    // keys.
    if (QGuiApplication::focusWindow() == mnuFile->windowHandle()) {
        activateFirstEntry();
        return;
    }
    // Only one wait is kept, so a wait from an earlier call is dropped. The signal and the timer
    // each make the entry active only if the connection was still there for them to disconnect, so
    // whichever comes first does it, and the other does nothing.
    disconnect(m_keysToMenu);
    m_keysToMenu = connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* keys) {
        if (keys != mnuFile->windowHandle())
            return;
        disconnect(m_keysToMenu);
        activateFirstEntry();
    });
    // Where the window system says nothing, a moment later all the same.
    QTimer::singleShot(KeysToMenuWait, this, [this] {
        if (disconnect(m_keysToMenu))
            activateFirstEntry();
    });
}

// Nothing happens once the menu has closed. Otherwise the first visible, enabled entry that is not
// a separator becomes active, which is "Starta om" as built.
void MainMenu::activateFirstEntry() {
    // An entry already chosen with the keys stays.
    if (!mnuFile->isVisible() || mnuFile->activeAction())
        return;
    for (QAction* action : mnuFile->actions()) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
            mnuFile->setActiveAction(action);
            break;
        }
    }
}

void MainMenu::setChordViewerAvailable(bool available) {
    mnuFileShowackord->setEnabled(available);
}

void MainMenu::setHideAllowed(bool allowed) {
    mnuFileHide->setEnabled(allowed);
}

void MainMenu::triggerAbout() {
    // Triggering the entry runs the same connection as choosing it from the menu, so aboutChosen
    // is emitted either way.
    mnuHelpAbout->trigger();
}

// Through the entry's connection this emits exitChosen, as a choice from the menu does.
void MainMenu::triggerExit() {
    mnuFileExit->trigger();
}
