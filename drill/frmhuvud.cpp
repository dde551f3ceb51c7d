// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmhuvud.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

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

FrmHuvud::FrmHuvud(RandomSource random) : KWindow(DesignedSize), m_random(std::move(random)) {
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

    for (int k = 0; k < BandCount; ++k) {
        Check[k] = new CheckBox(w);
        Check[k]->setGeometry(24, 40 + 16 * k, 13, 13);
        Check[k]->setChecked(true);
        connect(Check[k], &QCheckBox::toggled, this, [this, k] { Check_Click(k); });
    }
    buildStaff();

    txtNotnamn = new TextBox(w);
    txtNotnamn->setGeometry(52, 168, 65, 33);
    txtNotnamn->hide();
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
        picGitarr[k]->hide();
    }

    Shape1 = new RectShape(w, QColor(0, 0, 128), false);
    Shape1->setGeometry(0, 0, 440, 254);

    timerNotBlink = newTimer(250);
    connect(timerNotBlink, &QTimer::timeout, this, &FrmHuvud::timerNotBlink_Timer);

    buildMenu();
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
    }
}

void FrmHuvud::buildMenu() {
    mnuFile = new QMenu(QStringLiteral("&Arkiv"), this);
    mnuFileNew = entry(mnuFile, QStringLiteral("&Starta om"));
    mnuFileShowackord = entry(mnuFile, QStringLiteral("Ackord&visaren"), true);

    mnuFileInstrument = mnuFile->addMenu(QStringLiteral("&Instrument"));
    mnuFileInsGitarr = entry(mnuFileInstrument, QStringLiteral("&Gitarr"), true);
    mnuFileInsPiano = entry(mnuFileInstrument, QStringLiteral("&Piano"), true, true);
    mnuFileInsNotnamn = entry(mnuFileInstrument, QStringLiteral("&Notnamn"), true);

    mnuFileClave = mnuFile->addMenu(QStringLiteral("&Klaver"));
    mnuFileClaveBoth = entry(mnuFileClave, QStringLiteral("&Båda"), true, true);
    mnuFileClaveGKlav = entry(mnuFileClave, QStringLiteral("&G-Klav"), true);
    mnuFileClaveFKlav = entry(mnuFileClave, QStringLiteral("&F-Klav"), true);

    mnuFileFortecken = mnuFile->addMenu(QStringLiteral("&Förtecken"));
    mnuFileForteckenKors = entry(mnuFileFortecken, QStringLiteral("&Korsförtecken"), true);
    mnuFileForteckenB = entry(mnuFileFortecken, QStringLiteral("&B-Förtecken"), true);

    mnuFileRotateGitarr = entry(mnuFile, QStringLiteral("&Rotera gitarr"), true);
    mnuFileRotateGitarr->setVisible(false);
    mnuFileLjud = entry(mnuFile, QStringLiteral("&Ljud"), true);
    mnuFileHide = entry(mnuFile, QStringLiteral("&Dölj"));
    mnuFileLine1 = mnuFile->addSeparator();
    mnuFileExit = entry(mnuFile, QStringLiteral("&Avsluta"));

    mnuHelp = new QMenu(QStringLiteral("&Hjälp"), this);
    mnuHelpAbout = entry(mnuHelp, QStringLiteral("&Om"));

    onChosen(mnuFileNew, [this] { NewExercise(); });
    for (QAction* clef : {mnuFileClaveBoth, mnuFileClaveGKlav, mnuFileClaveFKlav})
        onChosen(clef, [this, clef] { chooseClef(clef); });
    for (QAction* sign : {mnuFileForteckenKors, mnuFileForteckenB})
        onChosen(sign, [this, sign] { toggleSign(sign); });
    onChosen(mnuFileRotateGitarr, [this] { mnuFileRotateGitarr_Click(); });
}

void FrmHuvud::onChosen(QAction* entry, std::function<void()> fn) {
    QObject::connect(entry, &QAction::triggered, entry, [entry, fn = std::move(fn)] {
        if (entry->isCheckable())
            entry->setChecked(!entry->isChecked());  // undo Qt's own toggle
        fn();
    });
}

PitchCode FrmHuvud::pitchOf(int note) const {
    return m_pitches[note];
}

void FrmHuvud::setPitchForTest(int note, PitchCode code) {
    m_pitches[note] = code;
}

ClefMode FrmHuvud::clefMode() const {
    if (mnuFileClaveGKlav->isChecked())
        return ClefMode::Treble;
    if (mnuFileClaveFKlav->isChecked())
        return ClefMode::Bass;
    return ClefMode::Both;
}

Instrument FrmHuvud::instrument() const {
    if (mnuFileInsGitarr->isChecked())
        return Instrument::Guitar;
    if (mnuFileInsNotnamn->isChecked())
        return Instrument::NoteNames;
    return Instrument::Piano;
}

bool FrmHuvud::chordViewerWanted() const {
    return mnuFileShowackord->isChecked();
}

bool FrmHuvud::soundWanted() const {
    return mnuFileLjud->isChecked();
}

void FrmHuvud::arrangeFor(Instrument chosen) {
    const std::pair<QAction*, Instrument> entries[] = {{mnuFileInsGitarr, Instrument::Guitar},
                                                       {mnuFileInsPiano, Instrument::Piano},
                                                       {mnuFileInsNotnamn, Instrument::NoteNames}};
    for (auto [entry, instrument] : entries)
        entry->setChecked(instrument == chosen);

    const Arrangement shown = arrangementFor(chosen, mnuFileRotateGitarr->isChecked());
    for (int k = 0; k < 2; ++k)
        picGitarr[k]->setVisible(k == shown.neckPicture);
    mnuFileRotateGitarr->setVisible(shown.rotateEntry);
    mnuFileFortecken->menuAction()->setVisible(shown.signsMenu);
    if (!shown.signsMenu) {
        mnuFileForteckenKors->setChecked(false);
        mnuFileForteckenB->setChecked(false);
    }
    MakeAllChecked();
    if (shown.lowestBand) {
        Check[5]->setVisible(*shown.lowestBand);
        Check[5]->setChecked(*shown.lowestBand);
    }
    if (!shown.noteNameBox) {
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

void FrmHuvud::setChordViewerWanted(bool wanted) {
    mnuFileShowackord->setChecked(wanted);
}

void FrmHuvud::setSoundWanted(bool wanted) {
    mnuFileLjud->setChecked(wanted);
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

void FrmHuvud::showTypedAnswer(const QString& shown, const QString& caption) {
    txtNotnamn->setText(shown);
    setAnswerCaption(caption);
}

void FrmHuvud::NewExercise() {
    m_strokes.clear();
    client()->update();

    DrawRules rules;
    rules.guitar = mnuFileInsGitarr->isChecked();
    rules.sharps = mnuFileForteckenKors->isChecked();
    rules.flats = mnuFileForteckenB->isChecked();
    for (int k = 0; k < BandCount; ++k)
        rules.bandChecked[k] = Check[k]->isChecked();

    for (int i = 0; i < NotesPerExercise; ++i) {
        const DrawnNote note = drawNote(rules, m_random);
        m_pitches[i] = note.code;
        placeNote(i, note.step);
        Korsfortecken[i]->setVisible(note.sign == Sign::Sharp);
        bfortecken[i]->setVisible(note.sign == Sign::Flat);
    }

    ErrorCount = 0;
    NoteIndex = 0;
    setAnswerCaption(QStringLiteral("Tryck på den bokstav som motsvarar rätt ton"));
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

void FrmHuvud::RegisterAnswer(bool correct) {
    bldNot[NoteIndex]->setFillColor(correct ? NoteGreen : NoteRed);
    if (!correct)
        ++ErrorCount;
    ++NoteIndex;
    if (NoteIndex == NotesPerExercise) {
        timerNotBlink->stop();
        showMessageBox(this, QStringLiteral("Resultat"), resultText(ErrorCount), MessageIcon::None);
        NewExercise();
    }
}

// Measuring text costs the setting up of the fonts, which the first window
// does not need: a hidden caption is sized when it is shown.
void FrmHuvud::setAnswerCaption(const QString& caption) {
    lblSvar->setText(caption);
    if (!lblSvar->isHidden())
        lblSvar->adjustSize();
}

void FrmHuvud::MakeAllChecked() {
    for (QCheckBox* box : Check)
        box->setChecked(true);
}

void FrmHuvud::Check_Click(int index) {
    std::array<bool, BandCount> checked, visible;
    for (int k = 0; k < BandCount; ++k) {
        checked[k] = Check[k]->isChecked();
        visible[k] = !Check[k]->isHidden();
    }
    if (mustStayChecked(checked, visible))
        Check[index]->setChecked(true);
}

void FrmHuvud::chooseClef(QAction* chosen) {
    const std::pair<QAction*, QLabel*> modes[] = {{mnuFileClaveBoth, ImageBoth},
                                                  {mnuFileClaveGKlav, ImageGKlav},
                                                  {mnuFileClaveFKlav, ImageFKlav}};
    for (auto [action, image] : modes) {
        action->setChecked(action == chosen);
        image->setVisible(action == chosen);
    }
    NewExercise();
}

void FrmHuvud::toggleSign(QAction* entry) {
    entry->setChecked(!entry->isChecked());
    NewExercise();
}

void FrmHuvud::mnuFileRotateGitarr_Click() {
    mnuFileRotateGitarr->setChecked(!mnuFileRotateGitarr->isChecked());
    picGitarr[0]->setVisible(mnuFileRotateGitarr->isChecked());
    picGitarr[1]->setVisible(!mnuFileRotateGitarr->isChecked());
}

void FrmHuvud::timerNotBlink_Timer() {
    if (NoteIndex >= NotesPerExercise)
        return;
    CircleShape* note = bldNot[NoteIndex];
    note->setFillColor(note->fillColor() == NoteBlack ? NoteWhite : NoteBlack);
}

void FrmHuvud::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (event->spontaneous())
        mnuFileExit->trigger();
}

bool FrmHuvud::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblSvar && event->type() == QEvent::Show)
        lblSvar->adjustSize();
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
