// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "staffview.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "accessiblerole.h"
#include "assets.h"
#include "devicegrid.h"
#include "shapes.h"
#include "spokenline.h"
#include "staff.h"

namespace {

const QColor NoteBlack(0, 0, 0);
const QColor NoteWhite(255, 255, 255);
const QColor NoteGreen(0, 255, 0);
const QColor NoteRed(255, 0, 0);

// The staff pictures by clef mode, and where they stand.
struct StaffPlace {
    ClefMode clef;
    const char* name;
    QRect geometry;
};
constexpr StaffPlace StaffPlaces[] = {{ClefMode::Both, "ImageBoth", {52, 44, 335, 91}},
                                      {ClefMode::Treble, "ImageGKlav", {52, 44, 335, 57}},
                                      {ClefMode::Bass, "ImageFKlav", {52, 100, 335, 35}}};

// Where the clef pictures stand, in window pixels.
constexpr QPoint TrebleClefAt(52, 44);
constexpr QPoint BassClefAt(52, 100);

// The staves of one clef mode: their lines on the device-pixel grid, so that
// they stay one sharp black row at every scale factor, and the clefs drawn
// for the scale. A label, so that it reads as a picture.
class StaffPicture : public QLabel {
public:
    StaffPicture(ClefMode clef, QWidget* parent) : QLabel(parent), m_clef(clef) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.translate(-pos());  // the staff is laid out in window pixels
        for (const QRect& stroke : staffStrokes(m_clef))
            fillStroke(painter, stroke, Qt::black);
        const qreal scale = painter.device()->devicePixelRatioF();
        if (m_clef != ClefMode::Bass)
            painter.drawPixmap(TrebleClefAt, assetPixmap(QStringLiteral("clef_treble.png"), scale));
        if (m_clef != ClefMode::Treble)
            painter.drawPixmap(BassClefAt, assetPixmap(QStringLiteral("clef_bass.png"), scale));
    }

private:
    ClefMode m_clef;
};

QLabel* signLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setFont(QFont(QStringLiteral("Courier"), 12));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->resize(9, 16);
    label->hide();
    return label;
}

}  // namespace

StaffView::StaffView(const Round& round, const Options& options, QWidget* parent)
    : QWidget(parent), m_round(round), m_options(options) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
    for (size_t k = 0; k < m_staves.size(); ++k) {
        const StaffPlace& staff = StaffPlaces[k];
        m_staves[k] = new StaffPicture(staff.clef, this);
        m_staves[k]->setObjectName(QString::fromLatin1(staff.name));
        m_staves[k]->setGeometry(staff.geometry);
    }
    showClef();
    // Every ledger line is drawn over the staff picture, beneath the signs and notes.
    m_ledgerLines = new LedgerLayer(m_strokes, this);
    for (int i = 0; i < NotesPerExercise; ++i) {
        m_sharps[i] = signLabel(this, QStringLiteral("#"));
        m_sharps[i]->setObjectName(QStringLiteral("Korsfortecken%1").arg(i));
        m_flats[i] = signLabel(this, QStringLiteral("b"));
        m_flats[i]->setObjectName(QStringLiteral("bfortecken%1").arg(i));
    }
    for (int i = 0; i < NotesPerExercise; ++i) {
        m_notes[i] = new CircleShape(this, palette().color(QPalette::WindowText), NoteBlack);
        m_notes[i]->setObjectName(QStringLiteral("bldNot%1").arg(i));
        m_notes[i]->setGeometry(noteLeft(i), noteTop(LastStaffStep), NoteSize, NoteSize);
        setAccessibleRole(m_notes[i], QAccessible::ListItem);
    }

    m_blink = new QTimer(this);
    m_blink->setInterval(250);
    connect(m_blink, &QTimer::timeout, this, &StaffView::timerNotBlink_Timer);
    connect(&round, &Round::started, this, &StaffView::showNotes);
    connect(&round, &Round::noteJudged, this, &StaffView::scoreNote);
    connect(&round, &Round::answerRecorded, this, &StaffView::speakAnswer);
    connect(&options, &Options::clefChosen, this, &StaffView::showClef);
}

bool StaffView::isNoteBlinking() const {
    return m_blink->isActive();
}

void StaffView::showClef() {
    for (size_t k = 0; k < m_staves.size(); ++k)
        m_staves[k]->setVisible(StaffPlaces[k].clef == m_options.clef());
}

void StaffView::showNotes() {
    m_strokes.clear();
    for (int i = 0; i < NotesPerExercise; ++i)
        placeNote(i, m_round.exercise().note(i));
    nameNotes();
    m_ledgerLines->update();
    if (!m_blink->isActive())
        m_blink->start();
}

void StaffView::placeNote(int note, const WrittenNote& drawn) {
    const int left = noteLeft(note);
    m_notes[note]->move(left, noteTop(drawn.step));
    m_notes[note]->setFillColor(NoteBlack);

    for (int y : ledgerLinesFor(m_options.clef(), drawn.step))
        m_strokes.push_back(ledgerStroke(left, y));

    const QPoint head(left, noteTop(drawn.step));
    m_sharps[note]->move(signLabelPos(head, Sign::Sharp));
    m_sharps[note]->setVisible(drawn.sign == Sign::Sharp);
    m_flats[note]->move(signLabelPos(head, Sign::Flat));
    m_flats[note]->setVisible(drawn.sign == Sign::Flat);
}

void StaffView::scoreNote(const Verdict& verdict) {
    m_notes[verdict.note]->setFillColor(verdict.correct ? NoteGreen : NoteRed);
    nameNotes();
    if (verdict.roundOver)
        m_blink->stop();
}

void StaffView::speakAnswer(const AnswerRecord& answer) {
    speak(spokenAnswer(answer, m_round.exercise().errorCount()));
}

// "Ton 3 av 16: G4, rätt": each note by its place, its pitch as written and
// how it stands in the round.
void StaffView::nameNotes() {
    const Exercise& exercise = m_round.exercise();
    for (int i = 0; i < NotesPerExercise; ++i) {
        QString name = tr("Ton %1 av %2: %3")
                           .arg(i + 1)
                           .arg(NotesPerExercise)
                           .arg(spokenPitchName(exercise.note(i)));
        if (i == exercise.noteIndex() && !exercise.isOver())
            name += tr(", frågas");
        else if (m_round.state(i) == Round::NoteState::Right)
            name += tr(", rätt");
        else if (m_round.state(i) == Round::NoteState::Wrong)
            name += tr(", fel");
        m_notes[i]->setAccessibleName(name);
    }
}

void StaffView::timerNotBlink_Timer() {
    const Exercise& exercise = m_round.exercise();
    if (exercise.isOver())
        return;
    CircleShape* note = m_notes[exercise.noteIndex()];
    note->setFillColor(note->fillColor() == NoteBlack ? NoteWhite : NoteBlack);
}

StaffView::LedgerLayer::LedgerLayer(const std::vector<LedgerStroke>& strokes, QWidget* parent)
    : QWidget(parent), m_strokes(strokes) {
    setGeometry(parent->rect());
}

void StaffView::LedgerLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const LedgerStroke& stroke : m_strokes)
        fillStroke(painter, stroke.rect(), Qt::black);
}
