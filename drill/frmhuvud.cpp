// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmhuvud.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "accessiblerole.h"
#include "assets.h"
#include "checkbox.h"
#include "messagebox.h"

namespace {

const QColor NoteBlack(0, 0, 0);
const QColor NoteWhite(255, 255, 255);
const QColor NoteGreen(0, 255, 0);
const QColor NoteRed(255, 0, 0);

QLabel* picture(QWidget* parent, const QString& asset, QPoint at) {
    auto* label = new QLabel(parent);
    const QPixmap pixmap = assetPixmap(asset);
    label->setPixmap(pixmap);
    label->setGeometry(QRect(at, pixmap.deviceIndependentSize().toSize()));
    return label;
}

QLabel* signLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setFont(QFont(QStringLiteral("Courier"), 12));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->resize(9, 16);
    label->hide();
    return label;
}

QAction* entry(QMenu* menu, const QString& caption, bool checkable = false, bool checked = false) {
    QAction* action = menu->addAction(caption);
    action->setCheckable(checkable);
    action->setChecked(checked);
    return action;
}

}  // namespace

FrmHuvud::FrmHuvud(RandomSource random, MsClock clock)
    : KWindow(DesignedSize), m_exercise(std::move(random), std::move(clock)) {
    setWindowTitle(QStringLiteral("Klangvik"));
    setWindowIcon(programIcon());
    QWidget* w = client();
    w->installEventFilter(this);

    picMenu = picture(w, QStringLiteral("menu.png"), {4, 4});
    picTitle = picture(w, QStringLiteral("title.png"), {310, 1});
    picTitle->setToolTip(TitleText);
    picHelp = picture(w, QStringLiteral("help.png"), {417, 4});
    picMenu->installEventFilter(this);
    picHelp->installEventFilter(this);
    setAccessibleName(tr("Klangvik"));
    setAccessibleRole(picMenu, QAccessible::Button);
    picMenu->setAccessibleName(tr("Meny"));
    setAccessibleRole(picHelp, QAccessible::Button);
    picHelp->setAccessibleName(tr("Om Klangvik"));

    for (int k = 0; k < BandCount; ++k) {
        Check[k] = new CheckBox(w);
        Check[k]->setGeometry(24, 40 + 16 * k, 13, 13);
        Check[k]->setChecked(true);
        // Reached with Tab; a click leaves the focus where typing goes.
        Check[k]->setFocusPolicy(Qt::TabFocus);
        Check[k]->setAccessibleName(bandName(k));
        connect(Check[k], &QCheckBox::toggled, this,
                [this, k](bool checked) { m_options.setBandChecked(k, checked); });
    }
    buildStaff();

    txtNotnamn = new TextBox(w);
    txtNotnamn->setGeometry(52, 168, 65, 33);
    txtNotnamn->hide();
    setAccessibleRole(txtNotnamn, QAccessible::EditableText);
    txtNotnamn->setAccessibleName(tr("Notnamn"));
    lblSvar = new QLabel(w);
    lblSvar->move(132, 172);
    lblSvar->setAttribute(Qt::WA_TranslucentBackground);
    lblSvar->hide();
    lblSvar->installEventFilter(this);

    const QPixmap neck = assetPixmap(QStringLiteral("gitarr.png"));
    QPixmap turnedNeck = neck.transformed(QTransform().rotate(180));
    turnedNeck.setDevicePixelRatio(neck.devicePixelRatio());
    for (int k = 0; k < 2; ++k) {
        picGitarr[k] = new QLabel(w);
        picGitarr[k]->setPixmap(k == 0 ? neck : turnedNeck);
        picGitarr[k]->setGeometry(28, 148, 380, 100);
        picGitarr[k]->setAccessibleName(tr("Gitarrhals"));
        picGitarr[k]->hide();
    }

    Shape1 = new RectShape(w, QColor(0, 0, 128), false);
    Shape1->setGeometry(0, 0, 440, 254);

    timerNotBlink = newTimer(250);
    connect(timerNotBlink, &QTimer::timeout, this, &FrmHuvud::timerNotBlink_Timer);

    buildMenu();

    connect(&m_options, &Options::instrumentChosen, this, &FrmHuvud::instrumentChosen);
    connect(&m_options, &Options::clefChosen, this, &FrmHuvud::clefChosen);
    connect(&m_options, &Options::signsChanged, this, [this] {
        showOptions();
        NewExercise();
    });
    connect(&m_options, &Options::neckRotatedChanged, this, &FrmHuvud::showNeck);
    connect(&m_options, &Options::bandsChanged, this, &FrmHuvud::showOptions);
    watchMessageBoxes(this, [this](bool open) {
        open ? m_exercise.pauseReading(ReadingPause::Box)
             : m_exercise.resumeReading(ReadingPause::Box);
    });
    connect(&m_options, &Options::chordViewerWantedChanged, this, &FrmHuvud::showOptions);
    for (auto wanted : {&Options::soundWantedChanged, &Options::statisticsWantedChanged,
                        &Options::savingWantedChanged, &Options::weakNotesWantedChanged})
        connect(&m_options, wanted, this, &FrmHuvud::showOptions);
    // The neck's pictures tell their mouse to whoever answers on them.
    for (int k = 0; k < 2; ++k) {
        picGitarr[k]->setMouseTracking(true);
        picGitarr[k]->installEventFilter(this);
    }
}

void FrmHuvud::buildStaff() {
    QWidget* w = client();
    ImageBoth = picture(w, QStringLiteral("staff_both.png"), {52, 44});
    ImageGKlav = picture(w, QStringLiteral("staff_gklav.png"), {52, 44});
    ImageFKlav = picture(w, QStringLiteral("staff_fklav.png"), {52, 100});
    ImageGKlav->hide();
    ImageFKlav->hide();
    for (int i = 0; i < 2 * NotesPerExercise; ++i) {
        helpline[i] = new LineShape(w);
        helpline[i]->hide();
    }
    for (int i = 0; i < NotesPerExercise; ++i) {
        Korsfortecken[i] = signLabel(w, QStringLiteral("#"));
        bfortecken[i] = signLabel(w, QStringLiteral("b"));
    }
    for (int i = 0; i < NotesPerExercise; ++i) {
        bldNot[i] = new CircleShape(w, palette().color(QPalette::WindowText), NoteBlack);
        bldNot[i]->setGeometry(noteLeft(i), noteTop(LastStaffStep), NoteSize, NoteSize);
        setAccessibleRole(bldNot[i], QAccessible::ListItem);
    }
}

void FrmHuvud::buildMenu() {
    mnuFile = new QMenu(tr("&Arkiv"), this);
    mnuFileNew = entry(mnuFile, tr("&Starta om"));
    mnuFileShowackord = entry(mnuFile, tr("Ackord&visaren"), true);

    mnuFileInstrument = mnuFile->addMenu(tr("&Instrument"));
    mnuFileInsGitarr = entry(mnuFileInstrument, tr("&Gitarr"), true);
    mnuFileInsPiano = entry(mnuFileInstrument, tr("&Piano"), true, true);
    mnuFileInsNotnamn = entry(mnuFileInstrument, tr("&Notnamn"), true);

    mnuFileClave = mnuFile->addMenu(tr("&Klaver"));
    mnuFileClaveBoth = entry(mnuFileClave, tr("&Båda"), true, true);
    mnuFileClaveGKlav = entry(mnuFileClave, tr("&G-Klav"), true);
    mnuFileClaveFKlav = entry(mnuFileClave, tr("&F-Klav"), true);

    mnuFileFortecken = mnuFile->addMenu(tr("&Förtecken"));
    mnuFileForteckenKors = entry(mnuFileFortecken, tr("&Korsförtecken"), true);
    mnuFileForteckenB = entry(mnuFileFortecken, tr("&B-Förtecken"), true);

    mnuFileRotateGitarr = entry(mnuFile, tr("&Rotera gitarr"), true);
    mnuFileRotateGitarr->setVisible(false);
    mnuFileStatistik = entry(mnuFile, tr("S&tatistik"), true);
    mnuFileSpara = entry(mnuFile, tr("S&para framsteg"), true);
    mnuFileSvaga = entry(mnuFile, tr("Öva svaga t&oner"), true);
    mnuFileLjud = entry(mnuFile, tr("&Ljud"), true);
    mnuFileHide = entry(mnuFile, tr("&Dölj"));
    mnuFileLine1 = mnuFile->addSeparator();
    mnuFileExit = entry(mnuFile, tr("&Avsluta"));

    mnuHelp = new QMenu(tr("&Hjälp"), this);
    mnuHelpAbout = entry(mnuHelp, tr("&Om"));

    instrumentEntries = new QActionGroup(this);
    for (QAction* instrument : {mnuFileInsGitarr, mnuFileInsPiano, mnuFileInsNotnamn})
        instrumentEntries->addAction(instrument);
    clefEntries = new QActionGroup(this);
    for (QAction* clef : {mnuFileClaveBoth, mnuFileClaveGKlav, mnuFileClaveFKlav})
        clefEntries->addAction(clef);

    // Qt sets an entry's mark as it is chosen; the options follow the mark.
    connect(mnuFile, &QMenu::aboutToShow, this, &FrmHuvud::menuOpening);
    for (QMenu* menu : popUpMenus()) {
        connect(menu, &QMenu::aboutToShow, this,
                [this] { m_exercise.pauseReading(ReadingPause::Menu); });
        connect(menu, &QMenu::aboutToHide, this, &FrmHuvud::menuClosing);
    }
    connect(mnuFileNew, &QAction::triggered, this, &FrmHuvud::NewExercise);
    connect(instrumentEntries, &QActionGroup::triggered, this, [this](QAction* chosen) {
        m_options.chooseInstrument(chosen == mnuFileInsGitarr  ? Instrument::Guitar
                                   : chosen == mnuFileInsPiano ? Instrument::Piano
                                                               : Instrument::NoteNames);
    });
    connect(clefEntries, &QActionGroup::triggered, this, [this](QAction* chosen) {
        m_options.chooseClef(chosen == mnuFileClaveGKlav   ? ClefMode::Treble
                             : chosen == mnuFileClaveFKlav ? ClefMode::Bass
                                                           : ClefMode::Both);
    });
    connect(mnuFileForteckenKors, &QAction::triggered, &m_options, &Options::setSharps);
    connect(mnuFileForteckenB, &QAction::triggered, &m_options, &Options::setFlats);
    connect(mnuFileRotateGitarr, &QAction::triggered, &m_options, &Options::setNeckRotated);
    connect(mnuFileShowackord, &QAction::triggered, &m_options, &Options::setChordViewerWanted);
    connect(mnuFileLjud, &QAction::triggered, &m_options, &Options::setSoundWanted);
    connect(mnuFileStatistik, &QAction::triggered, &m_options, &Options::setStatisticsWanted);
    connect(mnuFileSpara, &QAction::triggered, &m_options, &Options::setSavingWanted);
    connect(mnuFileSvaga, &QAction::triggered, &m_options, &Options::setWeakNotesWanted);
    connect(mnuFileHide, &QAction::triggered, this, &FrmHuvud::hideChosen);
    connect(mnuFileExit, &QAction::triggered, this, &FrmHuvud::exitChosen);
    connect(mnuHelpAbout, &QAction::triggered, this, &FrmHuvud::aboutChosen);
}

void FrmHuvud::showOptions() {
    const std::pair<QAction*, bool> marks[] = {
        {mnuFileInsGitarr, m_options.instrument() == Instrument::Guitar},
        {mnuFileInsPiano, m_options.instrument() == Instrument::Piano},
        {mnuFileInsNotnamn, m_options.instrument() == Instrument::NoteNames},
        {mnuFileClaveBoth, m_options.clef() == ClefMode::Both},
        {mnuFileClaveGKlav, m_options.clef() == ClefMode::Treble},
        {mnuFileClaveFKlav, m_options.clef() == ClefMode::Bass},
        {mnuFileForteckenKors, m_options.sharps()},
        {mnuFileForteckenB, m_options.flats()},
        {mnuFileRotateGitarr, m_options.neckRotated()},
        {mnuFileShowackord, m_options.chordViewerWanted()},
        {mnuFileLjud, m_options.soundWanted()},
        {mnuFileStatistik, m_options.statisticsWanted()},
        {mnuFileSpara, m_options.savingWanted()},
        {mnuFileSvaga, m_options.weakNotesWanted()}};
    for (auto [mark, checked] : marks)
        mark->setChecked(checked);
    for (int k = 0; k < BandCount; ++k) {
        const QSignalBlocker quiet(Check[k]);
        Check[k]->setChecked(m_options.bandChecked(k));
        Check[k]->setVisible(m_options.bandShown(k));
    }
}

void FrmHuvud::instrumentChosen() {
    const Arrangement shown = arrangementFor(m_options.instrument(), m_options.neckRotated());
    showOptions();
    showNeck();
    mnuFileRotateGitarr->setVisible(shown.rotateEntry);
    mnuFileFortecken->menuAction()->setVisible(shown.signsMenu);
    if (!shown.noteNameBox) {
        // The keys stay with the window, not with the next band box in line.
        if (txtNotnamn->hasFocus())
            setFocus();
        txtNotnamn->hide();
        lblSvar->hide();
    }
    NewExercise();
    if (shown.noteNameBox) {
        lblSvar->show();
        txtNotnamn->show();
        // Typed letters reach the box at once, even when the command came
        // from outside the main window.
        activateWindow();
        txtNotnamn->setFocus();
    }
}

void FrmHuvud::setChordViewerAvailable(bool available) {
    mnuFileShowackord->setEnabled(available);
}

void FrmHuvud::setHideAllowed(bool allowed) {
    mnuFileHide->setEnabled(allowed);
}

void FrmHuvud::popUpMenu() {
    mnuFile->popup(QCursor::pos());
}

void FrmHuvud::popUpMenuAtButton() {
    mnuFile->popup(picMenu->mapToGlobal(picMenu->rect().bottomLeft()));
    for (QAction* action : mnuFile->actions()) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
            mnuFile->setActiveAction(action);
            break;
        }
    }
}

std::array<QMenu*, 4> FrmHuvud::popUpMenus() const {
    return {mnuFile, mnuFileInstrument, mnuFileClave, mnuFileFortecken};
}

void FrmHuvud::menuClosing() {
    // The closing menu is no longer visible; its parent or a submenu may be.
    for (const QMenu* menu : popUpMenus())
        if (menu->isVisible())
            return;
    m_exercise.resumeReading(ReadingPause::Menu);
}

void FrmHuvud::takeKeyboardFocus() {
    activateWindow();
    if (txtNotnamn->isVisible())
        txtNotnamn->setFocus();
    else
        setFocus();
}

void FrmHuvud::keyPressEvent(QKeyEvent* event) {
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey)
        popUpMenuAtButton();
    else if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier)
        mnuHelpAbout->trigger();
    else
        KWindow::keyPressEvent(event);
}

void FrmHuvud::showTypedAnswer(const QString& shown, const QString& caption) {
    txtNotnamn->setText(shown);
    setAnswerCaption(caption);
}

void FrmHuvud::NewExercise() {
    m_strokes.clear();
    client()->update();

    m_exercise.start(m_options.drawRules());
    for (int i = 0; i < NotesPerExercise; ++i) {
        const DrawnNote& note = m_exercise.note(i);
        placeNote(i, note.step);
        Korsfortecken[i]->setVisible(note.sign == Sign::Sharp);
        bfortecken[i]->setVisible(note.sign == Sign::Flat);
    }

    nameNotes();
    setAnswerCaption(tr("Tryck på den bokstav som motsvarar rätt ton"));
    txtNotnamn->clear();
    if (!timerNotBlink->isActive())
        timerNotBlink->start();
}

void FrmHuvud::placeNote(int note, int step) {
    const int left = noteLeft(note);
    bldNot[note]->move(left, noteTop(step));
    bldNot[note]->setFillColor(NoteBlack);

    const LedgerLines lines = ledgerLinesFor(clefMode(), step);
    const std::pair<LineShape*, int> elements[] = {{helpline[note], MiddleLedgerY},
                                                   {helpline[16 + note], UpperLedgerY}};
    const bool shown[] = {lines.middleElement, lines.upperElement};
    for (int k = 0; k < 2; ++k) {
        auto [line, y] = elements[k];
        line->setPoints({left - 3, y}, {left + 12, y});
        line->setVisible(shown[k]);
    }
    DrawLedgerLines(note, lines.strokes);

    Korsfortecken[note]->move(sharpLabelPos(note, step));
    bfortecken[note]->move(flatLabelPos(note, step));
}

void FrmHuvud::DrawLedgerLines(int note, const std::vector<int>& heights) {
    const int left = noteLeft(note);
    for (int y : heights)
        m_strokes.push_back({{left - 3, y}, {left + 12, y}});
    client()->update();
}

void FrmHuvud::answer(PitchCode given, const Reaction& react) {
    // A round that has ended asks nothing until the next one begins.
    if (m_exercise.isOver())
        return;
    const Verdict verdict = m_exercise.answer(given);
    if (react)
        react(verdict);
    report(verdict, given, 0);
    RegisterAnswer(verdict);
}

void FrmHuvud::answerName(const QString& typed, const QString& shown, const Reaction& react) {
    if (m_exercise.isOver())
        return;
    const Verdict verdict = m_exercise.answerName(shown);
    if (react)
        react(verdict);
    report(verdict, 0, typed.toUcs4().value(0));
    RegisterAnswer(verdict);
}

void FrmHuvud::report(const Verdict& verdict, PitchCode given, char32_t typed) {
    AnswerRecord record;
    record.timeMs = QDateTime::currentMSecsSinceEpoch();
    record.readingMs = qint32(verdict.readingMs);
    record.asked = verdict.right;
    record.askedSign = m_exercise.note(verdict.note).sign;
    record.answered = given;
    record.typed = typed;
    record.correct = verdict.correct;
    record.instrument = m_options.instrument();
    record.clef = m_options.clef();
    record.noteIndex = qint8(verdict.note);
    emit answered(record);
}

void FrmHuvud::RegisterAnswer(const Verdict& verdict) {
    bldNot[verdict.note]->setFillColor(verdict.correct ? NoteGreen : NoteRed);
    nameNotes();
    if (verdict.roundOver) {
        timerNotBlink->stop();
        showMessageBox(this, tr("Resultat"), resultText(m_exercise.errorCount()),
                       MessageIcon::None);
        NewExercise();
    }
}

// Measuring text costs the setting up of the fonts, which the first window
// does not need: a hidden caption is sized when it is shown.
void FrmHuvud::setAnswerCaption(const QString& caption) {
    lblSvar->setText(caption);
    if (!lblSvar->isHidden())
        sizeAnswerCaption();
    announceNameChange(lblSvar);
}

// Sized to its text on one line; a caption longer than the room to the
// window's right edge (a translation) wraps within it.
void FrmHuvud::sizeAnswerCaption() {
    lblSvar->setWordWrap(false);
    lblSvar->adjustSize();
    const int room = client()->width() - lblSvar->x() - 4;
    if (lblSvar->width() > room) {
        lblSvar->setWordWrap(true);
        lblSvar->resize(room, lblSvar->heightForWidth(room));
    }
}

// "Ton 3 av 16: G4, rätt": each note by its place, its pitch as written and
// how it stands in the round.
void FrmHuvud::nameNotes() {
    for (int i = 0; i < NotesPerExercise; ++i) {
        const DrawnNote& note = m_exercise.note(i);
        QString name = tr("Ton %1 av %2: %3")
                           .arg(i + 1)
                           .arg(NotesPerExercise)
                           .arg(spokenPitchName(note.code, note.sign));
        if (i == m_exercise.noteIndex() && !m_exercise.isOver())
            name += tr(", frågas");
        else if (bldNot[i]->fillColor() == NoteGreen)
            name += tr(", rätt");
        else if (bldNot[i]->fillColor() == NoteRed)
            name += tr(", fel");
        bldNot[i]->setAccessibleName(name);
    }
}

// A band box by the range of its notes, highest first: "E6–G5".
QString FrmHuvud::bandName(int band) {
    return spokenPitchName(codeOfStep(Bands[band].firstStep)) + QChar(0x2013) +
           spokenPitchName(codeOfStep(Bands[band].lastStep));
}

void FrmHuvud::clefChosen() {
    const std::pair<ClefMode, QLabel*> staves[] = {
        {ClefMode::Both, ImageBoth}, {ClefMode::Treble, ImageGKlav}, {ClefMode::Bass, ImageFKlav}};
    for (auto [clef, image] : staves)
        image->setVisible(clef == m_options.clef());
    showOptions();
    NewExercise();
}

// Picture 0 is the turned neck, shown while "&Rotera gitarr" is checked.
void FrmHuvud::showNeck() {
    const Arrangement shown = arrangementFor(m_options.instrument(), m_options.neckRotated());
    for (int k = 0; k < 2; ++k)
        picGitarr[k]->setVisible(k == shown.neckPicture);
    showOptions();
}

void FrmHuvud::setAway(bool away) {
    away ? m_exercise.pauseReading(ReadingPause::Hidden)
         : m_exercise.resumeReading(ReadingPause::Hidden);
}

void FrmHuvud::showNeckCursor(int picture, bool overString) {
    picGitarr[picture]->setCursor(overString ? Qt::CrossCursor : Qt::ArrowCursor);
}

void FrmHuvud::timerNotBlink_Timer() {
    if (m_exercise.isOver())
        return;
    CircleShape* note = bldNot[m_exercise.noteIndex()];
    note->setFillColor(note->fillColor() == NoteBlack ? NoteWhite : NoteBlack);
}

void FrmHuvud::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (event->spontaneous())
        mnuFileExit->trigger();
}

bool FrmHuvud::eventFilter(QObject* watched, QEvent* event) {
    for (int picture = 0; picture < 2; ++picture) {
        if (watched != picGitarr[picture])
            continue;
        switch (event->type()) {
            case QEvent::MouseMove:
                emit neckMouseMoved(picture, static_cast<QMouseEvent*>(event)->position());
                return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                // Taken here, so that the release comes back to the neck and the
                // press never reaches the window beneath.
                return true;
            case QEvent::MouseButtonRelease:
                emit neckMouseReleased(picture, static_cast<QMouseEvent*>(event)->position());
                return true;
            default:
                return false;
        }
    }
    if (watched == lblSvar && event->type() == QEvent::Show)
        sizeAnswerCaption();
    if (watched == client() && event->type() == QEvent::Paint) {
        QPainter painter(client());
        for (const Stroke& stroke : m_strokes)
            painter.fillRect(QRect(stroke.from, stroke.to), Qt::black);
        return false;
    }
    if ((watched == picMenu || watched == picHelp) && event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton &&
            static_cast<QWidget*>(watched)->rect().contains(e->position().toPoint())) {
            if (watched == picMenu)
                popUpMenu();
            else
                mnuHelpAbout->trigger();
        }
        return true;
    }
    return KWindow::eventFilter(watched, event);
}
