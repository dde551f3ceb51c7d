// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmackord.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "assets.h"
#include "chooserbox.h"
#include "chordfile.h"
#include "fonts.h"
#include "messagebox.h"

namespace {

const QString BoxTitle = QStringLiteral("Klangvik");

// The caption while no chord is shown.
QString noChordCaption() {
    return FrmAckord::tr("Ackordnamn");
}

// The diagram's geometry in pixels; string n and fret f count from 1.
constexpr int stringX(int n) {
    return 56 + 12 * (n - 1);
}
constexpr int fretY(int f) {
    return 96 + 16 * (f - 1);
}
constexpr int dotLeft(int n) {
    return 48 + 12 * (n - 1);
}
constexpr int StringTop = 77, StringBottom = 208;
constexpr QSize DotBox(17, 11);
// The strings, the frets and the crosses above them, with a margin.
constexpr QRect DiagramArea(QPoint(40, 60), QPoint(130, 215));

LineShape* line(QWidget* parent, QPoint from, QPoint to, int thickness) {
    auto* shape = new LineShape(parent, Qt::black, thickness);
    shape->setPoints(from, to);
    return shape;
}

}  // namespace

FrmAckord::FrmAckord(QString chordFilePath)
    : CompanionFrame(DesignedSize, WindowBlue), m_chordFilePath(std::move(chordFilePath)) {
    setAccessibleName(tr("Ackordvisaren"));
    QWidget* w = client();
    Shape1 = new RectShape(w, Qt::black, false);
    Shape1->setGeometry(0, 0, 180, 221);

    picTitle = new QLabel(w);
    picTitle->setPixmap(
        assetPixmap(tr("ackord_title.png", "the title picture in the translation's language")));
    picTitle->setGeometry(84, 1, 77, 17);
    dragBy(picTitle);

    cmbTon = new ChooserBox(w);
    cmbTon->setGeometry(16, 24, 57, 21);
    cmbTon->addItems({"A", "B", "C", "D", "E", "F", "G"});
    cmbTon->setAccessibleName(tr("Grundton"));
    cmbAckord = new ChooserBox(w);
    cmbAckord->setGeometry(84, 24, 77, 21);
    cmbAckord->setAccessibleName(tr("Ackord"));

    lblAckordNamn = new QLabel(noChordCaption(), w);
    lblAckordNamn->setTextFormat(Qt::PlainText);
    lblAckordNamn->setAttribute(Qt::WA_TranslucentBackground);
    lblAckordNamn->move(56, 48);
    fitFontToRoom(lblAckordNamn, noChordCaption(), {Shape1->width() - 56 - 4, 17});
    lblAckordNamn->adjustSize();

    buildDiagram();
    w->installEventFilter(this);

    connect(cmbTon, &QComboBox::activated, this, &FrmAckord::cmbTon_Click);
    connect(cmbAckord, &QComboBox::activated, this, &FrmAckord::cmbAckord_Click);
}

// Strings first, then fret wires and the nut over them, then the dots and
// crosses on top.
void FrmAckord::buildDiagram() {
    QWidget* w = client();
    for (int n = 1; n <= StringCount; ++n)
        GitStrang[n - 1] = line(w, {stringX(n), StringTop}, {stringX(n), StringBottom}, 1);
    for (int f = 1; f <= FretCount; ++f)
        GitBand[f - 1] = line(w, {stringX(1), fretY(f)}, {stringX(6), fretY(f)}, 1);
    GitBandBla = new RectShape(w, Qt::black, true);
    GitBandBla->setGeometry(56, 76, 61, 5);
    for (int n = 1; n <= StringCount; ++n) {
        const int x = stringX(n);
        Prick[n - 1] = new CircleShape(w, Qt::black, Qt::black);
        kryss1[n - 1] = line(w, {x - 4, 72}, {x + 4, 64}, 2);
        kryss2[n - 1] = line(w, {x - 4, 64}, {x + 4, 72}, 2);
    }
    drawDiagram();
}

void FrmAckord::Form_Load(const KWindow& main, QWidget* owner) {
    standBeside(main);
    setLeftAndWidth(m_place.left, 0);
    startOpening();
    // Shown before the file is read, so that a box about the file belongs to
    // a window on the screen, which has the focus again after it.
    showOwnedBy(owner);
    LoadChordFile();
    cmbTon->setCurrentIndex(0);
    cmbTon_Click();
}

void FrmAckord::placeAgain(const KWindow& main) {
    standBeside(main);
    setLeftAndWidth(leftAtPlace(m_place, Width()), Width());
}

void FrmAckord::standBeside(const KWindow& main) {
    const QSize open(int(ViewerOpenWidth) / TwipsPerPixel, DesignedSize.height());
    const CompanionPlace place = placeBeside(main, open, open, Side::Right);
    m_place = sidePlaceOf(place);
    setTop(double(place.rect.top()) * TwipsPerPixel);
}

void FrmAckord::LoadChordFile() {
    const QString error = modAckord::readChordFile(
        m_chordFilePath,
        [this](const QString& name, const QString& fingering) { AddChordEntry(name, fingering); });
    if (!error.isEmpty())
        showMessageBox(this, BoxTitle, error, MessageIcon::Critical);
}

void FrmAckord::AddChordEntry(const QString& name, const QString& fingering) {
    lstAckord.append(name);
    lstAckordData.append(fingering);
}

void FrmAckord::cmbTon_Click() {
    FilterChordsByKey(cmbTon->currentText());
    if (cmbAckord->count() == 0) {
        showNoChord();
        return;
    }
    cmbAckord->setCurrentIndex(0);
    cmbAckord_Click();
}

void FrmAckord::cmbAckord_Click() {
    const int i = cmbAckord->currentIndex();
    lblAckordNamn->setText(cmbAckord->itemText(i));
    lblAckordNamn->adjustSize();
    ShowChord(cmbAckordData[i]);
}

void FrmAckord::FilterChordsByKey(const QString& key) {
    cmbAckord->clear();
    cmbAckordData.clear();
    QStringList names;
    for (qsizetype i = 0; i < lstAckord.size(); ++i) {
        if (lstAckord[i].startsWith(key)) {
            names.append(lstAckord[i]);
            cmbAckordData.append(lstAckordData[i]);
        }
    }
    cmbAckord->addItems(names);
}

void FrmAckord::ShowChord(const QString& fingering) {
    m_shownFingering = fingering;
    modAckord::ShowChord(m_diagram, fingering, [&] {
        drawDiagram();
        showMessageBox(this, BoxTitle,
                       tr("Greppet \"%1\" anger sträng \"%2\" som tjock, men "
                          "strängarna är 1 till 6.")
                           .arg(fingering, fingering.left(1)),
                       MessageIcon::Critical);
    });
    drawDiagram();
    describeGrip(fingeringInWords(fingeringOfChord(fingering)));
}

// Told by the box that has the keys, so that a screen reader speaks the grip
// of every chord chosen there.
void FrmAckord::describeGrip(const QString& words) {
    for (QComboBox* box : {cmbTon, cmbAckord})
        box->setAccessibleDescription(words);
}

// The grip as a screen reader reads it, lowest string first as the diagram
// shows it, each string by the number guitarists give it.
QString FrmAckord::fingeringInWords(const GuitarFingering& fingering) {
    QStringList strings;
    for (int n = 1; n <= StringCount; ++n) {
        const std::optional<int> fret = fingering[n - 1];
        const int string = guitaristStringNumber(n);
        strings.append(!fret        ? tr("sträng %1 tyst").arg(string)
                       : *fret == 0 ? tr("sträng %1 öppen").arg(string)
                                    : tr("sträng %1 band %2").arg(string).arg(*fret));
    }
    return strings.join(QStringLiteral(", "));
}

// A key without chords leaves nothing to show.
void FrmAckord::showNoChord() {
    m_shownFingering.clear();
    lblAckordNamn->setText(noChordCaption());
    lblAckordNamn->adjustSize();
    describeGrip({});
    modAckord::ClearChordDiagram(m_diagram);
    drawDiagram();
}

void FrmAckord::drawDiagram() {
    for (int n = 1; n <= StringCount; ++n) {
        const modAckord::StringMarks& marks = m_diagram.string(n);
        GitStrang[n - 1]->setThickness(n == m_diagram.thickString ? 3 : 1);
        Prick[n - 1]->setGeometry(QRect({dotLeft(n), marks.dotTop}, DotBox));
        Prick[n - 1]->setVisible(marks.dotShown);
        kryss1[n - 1]->setVisible(marks.crossShown);
        kryss2[n - 1]->setVisible(marks.crossShown);
    }
}

// The press is taken, so that the release comes back to the diagram.
bool FrmAckord::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched != client() ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease))
        return KWindow::eventFilter(watched, event);
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (!DiagramArea.contains(at))
        return KWindow::eventFilter(watched, event);
    if (type == QEvent::MouseButtonRelease && !m_shownFingering.isEmpty())
        emit diagramClicked(m_shownFingering);
    return true;
}

// Left of the main window, the viewer keeps its right edge where it is.
void FrmAckord::setWidthAtPlace(double width) {
    setLeftAndWidth(leftAtWidth(m_place, Left(), Width(), width), width);
}

bool FrmAckord::growStep() {
    const SizeStep step = viewerOpeningStep(Width());
    setWidthAtPlace(step.size);
    return step.done;
}

bool FrmAckord::shrinkStep() {
    const SizeStep step = viewerClosingStep(Width());
    setWidthAtPlace(step.size);
    return step.done;
}
