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

// Note fills: the note asked alternates black and white while the timer runs, and a judged note
// turns green when right or red when wrong.
const QColor NoteBlack(0, 0, 0);
const QColor NoteWhite(255, 255, 255);
const QColor NoteGreen(0, 255, 0);
const QColor NoteRed(255, 0, 0);

// The staves by clef mode, and where they stand.
struct StaffPlace {
    ClefMode clef;
    const char* name;
    QRect geometry;
};
// Each entry's index is its picture's index in m_staves, and each clef mode appears once, so
// showClef leaves one picture visible for any mode listed here.
constexpr StaffPlace StaffPlaces[] = {{ClefMode::Both, "ImageBoth", {52, 44, 335, 91}},
                                      {ClefMode::Treble, "ImageGKlav", {52, 44, 335, 57}},
                                      {ClefMode::Bass, "ImageFKlav", {52, 100, 335, 35}},
                                      {ClefMode::Alto, "ImageAltklav", {52, 76, 335, 35}},
                                      {ClefMode::Tenor, "ImageTenorklav", {52, 76, 335, 43}}};

// Any accidental other than sharp or flat is drawn as a natural.
SignGlyph glyphOf(Accidental sign) {
    return sign == Accidental::Sharp  ? SignGlyph::Sharp
           : sign == Accidental::Flat ? SignGlyph::Flat
                                      : SignGlyph::Natural;
}

// A letter sign beside a note, used only in C major; it starts hidden, and placeNote moves it and
// decides whether it shows.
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
    // Covers the whole parent, so every child geometry below is in the parent's pixels; the parent
    // must not be null.
    setGeometry(parent->rect());
    // The notes are a list, named by the key they are read in.
    setAccessibleRole(this, QAccessible::List);
    // Fails to compile if the table and m_staves differ in size.
    static_assert(std::size(StaffPlaces) == std::tuple_size_v<decltype(m_staves)>);
    for (size_t k = 0; k < m_staves.size(); ++k) {
        const StaffPlace& staff = StaffPlaces[k];
        m_staves[k] = new StaffPicture(staff.clef, this);
        m_staves[k]->setObjectName(QString::fromLatin1(staff.name));
        m_staves[k]->setGeometry(staff.geometry);
    }
    showClef();
    // Every ledger line is drawn over the staff picture, beneath the signs and notes.
    m_ledgerLines = new LedgerLayer(m_strokes, this);
    // Created after the ledger layer and before the labels and notes, so as a later sibling it
    // paints over the ledger lines and under those.
    m_marks = new MarksLayer(m_signs, this);
    for (int i = 0; i < NotesPerExercise; ++i) {
        m_sharps[i] = signLabel(this, QStringLiteral("#"));
        m_sharps[i]->setObjectName(QStringLiteral("Korsfortecken%1").arg(i));
        m_flats[i] = signLabel(this, QStringLiteral("b"));
        m_flats[i]->setObjectName(QStringLiteral("bfortecken%1").arg(i));
    }
    for (int i = 0; i < NotesPerExercise; ++i) {
        m_notes[i] = new CircleShape(this, palette().color(QPalette::WindowText), NoteBlack);
        m_notes[i]->setObjectName(QStringLiteral("bldNot%1").arg(i));
        // Until the first round starts, each note stands at the top of LastStaffStep in its own
        // column.
        m_notes[i]->setGeometry(noteLeft(i), noteTop(LastStaffStep), NoteSize, NoteSize);
        setAccessibleRole(m_notes[i], QAccessible::ListItem);
    }

    m_blink = new QTimer(this);
    // At 250 ms a tick, one black-white-black cycle takes half a second.
    m_blink->setInterval(250);
    connect(m_blink, &QTimer::timeout, this, &StaffView::timerNotBlink_Timer);
    // showNotes redraws everything each round, while showClef only switches the visible staff and
    // leaves the notes where they are.
    connect(&round, &Round::started, this, &StaffView::showNotes);
    connect(&round, &Round::noteJudged, this, &StaffView::scoreNote);
    connect(&round, &Round::answerRecorded, this, &StaffView::speakAnswer);
    connect(&options, &Options::clefChosen, this, &StaffView::showClef);
}

bool StaffView::isNoteBlinking() const {
    return m_blink->isActive();
}

void StaffView::showClef() {
    for (StaffPicture* staff : m_staves)
        staff->setVisible(staff->clef() == m_options.clef());
}

void StaffView::showNotes() {
    const Exercise& exercise = m_round.exercise();
    const Key key = exercise.key();
    showClef();
    for (StaffPicture* staff : m_staves)
        staff->setSignatureWidth(signatureWidth(key));
    // placeNote only appends, so the strokes start empty and the signs start as the key signature
    // alone; placeNote then adds the inline signs after it.
    m_strokes.clear();
    m_signs = signatureSigns(key, m_options.clef());
    // Reads the sixteen notes as one span starting at note(0), so the exercise must store them
    // side by side.
    const std::vector<Accidental> written =
        accidentalsOf(key, std::span(&exercise.note(0), NotesPerExercise), 4);
    for (int i = 0; i < NotesPerExercise; ++i)
        placeNote(i, exercise.note(i), written[size_t(i)]);
    // Every '&' is taken out of the key caption before it becomes the accessible name.
    setAccessibleName(tr("Notsystem i %1").arg(keyCaption(key).remove(u'&')));
    nameNotes();
    // Both layers only hold references to m_strokes and m_signs, so they show the new contents
    // only once asked to repaint here.
    m_ledgerLines->update();
    m_marks->update();
    // Checked so that a running blink keeps its phase; start would restart the interval.
    if (!m_blink->isActive())
        m_blink->start();
}

void StaffView::placeNote(int note, const WrittenNote& drawn, Accidental written) {
    const Key key = m_round.exercise().key();
    // The column depends on the key signature's width, so a wider signature moves every note
    // right.
    const int left = noteLeftAfter(signatureWidth(key), note);
    m_notes[note]->move(left, noteTop(drawn.step));
    // Clears any green, red or blink colour left from the round before.
    m_notes[note]->setFillColor(NoteBlack);

    for (int y : ledgerLinesFor(m_options.clef(), drawn.step))
        m_strokes.push_back(ledgerStroke(left, y));

    // C major writes its signs as letters, every other key in music signs.
    const bool letters = key == Key{};
    const QPoint head(left, noteTop(drawn.step));
    // Both labels move with the note every time; in any key but C major both stay hidden, and any
    // written accidental other than None becomes a glyph on MarksLayer instead.
    m_sharps[note]->move(signLabelPos(head, Sign::Sharp));
    m_sharps[note]->setVisible(letters && written == Accidental::Sharp);
    m_flats[note]->move(signLabelPos(head, Sign::Flat));
    m_flats[note]->setVisible(letters && written == Accidental::Flat);
    if (!letters && written != Accidental::None)
        m_signs.push_back({written, inlineSignPos(left, drawn.step, written)});
}

void StaffView::scoreNote(const Verdict& verdict) {
    // verdict.note indexes m_notes directly, so it must lie in 0 to NotesPerExercise - 1.
    m_notes[verdict.note]->setFillColor(verdict.correct ? NoteGreen : NoteRed);
    nameNotes();
    // Stopping here leaves the final colours standing.
    if (verdict.roundOver)
        m_blink->stop();
}

void StaffView::speakAnswer(const AnswerRecord& answer) {
    speak(spokenAnswer(answer, m_round.exercise().errorCount()));
}

// "Ton 3 av 16: F♯5, rätt": each note by its place, its pitch as read in
// the key and how it stands in the round.
void StaffView::nameNotes() {
    const Exercise& exercise = m_round.exercise();
    for (int i = 0; i < NotesPerExercise; ++i) {
        QString name = tr("Ton %1 av %2: %3")
                           .arg(i + 1)
                           .arg(NotesPerExercise)
                           .arg(spokenPitchName(exercise.note(i)));
        // The note asked takes the asked suffix before its state is checked; a note neither asked
        // nor judged gets no suffix.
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
    // Once the exercise is over, the fills stay as scoreNote left them.
    if (exercise.isOver())
        return;
    CircleShape* note = m_notes[exercise.noteIndex()];
    // Any fill other than black, a verdict colour included, turns black on the next tick.
    note->setFillColor(note->fillColor() == NoteBlack ? NoteWhite : NoteBlack);
}

StaffView::StaffPicture::StaffPicture(ClefMode clef, QWidget* parent)
    : QLabel(parent), m_clef(clef) {}

void StaffView::StaffPicture::setSignatureWidth(int width) {
    // Skips the repaint when a new round keeps the same signature width.
    if (width == m_signatureWidth)
        return;
    m_signatureWidth = width;
    update();
}

void StaffView::StaffPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.translate(-pos());  // the staff is laid out in window pixels
    for (const QRect& stroke : staffStrokes(m_clef, m_signatureWidth))
        fillStroke(painter, stroke, Qt::black);
    // The clefs are fetched for the device pixel ratio so they match the scale of the strokes.
    const qreal scale = painter.device()->devicePixelRatioF();
    // Both draws the treble and bass clefs; alto and tenor share the C clef picture at CClefAt.
    if (m_clef == ClefMode::Both || m_clef == ClefMode::Treble)
        painter.drawPixmap(TrebleClefAt, assetPixmap(QStringLiteral("clef_treble.png"), scale));
    if (m_clef == ClefMode::Both || m_clef == ClefMode::Bass)
        painter.drawPixmap(BassClefAt, assetPixmap(QStringLiteral("clef_bass.png"), scale));
    if (m_clef == ClefMode::Alto || m_clef == ClefMode::Tenor)
        painter.drawPixmap(CClefAt, assetPixmap(QStringLiteral("clef_c.png"), scale));
}

StaffView::MarksLayer::MarksLayer(const std::vector<PlacedSign>& signs, QWidget* parent)
    : QWidget(parent), m_signs(signs) {
    setGeometry(parent->rect());
}

void StaffView::MarksLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // m_signs is StaffView's vector, so this paints the key signature followed by whatever inline
    // signs placeNote appended.
    for (const PlacedSign& sign : m_signs)
        painter.fillPath(signOutline(glyphOf(sign.sign)).translated(sign.at), Qt::black);
}

StaffView::LedgerLayer::LedgerLayer(const std::vector<LedgerStroke>& strokes, QWidget* parent)
    : QWidget(parent), m_strokes(strokes) {
    // Covers the parent like MarksLayer, so stroke rectangles in window pixels are used as given.
    setGeometry(parent->rect());
}

void StaffView::LedgerLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const LedgerStroke& stroke : m_strokes)
        fillStroke(painter, stroke.rect(), Qt::black);
}
