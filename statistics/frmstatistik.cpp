// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmstatistik.h"

#include <QAccessible>
#include <algorithm>

#include "assets.h"
#include "fonts.h"

namespace {

QLabel* label(QWidget* parent, const QString& text, QRect geometry, bool heading = false) {
    // Plain text on a see-through background. A heading is made bold and its font fitted to the
    // given size.
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setGeometry(geometry);
    if (heading) {
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        fitFontToRoom(l, text, geometry.size());
    }
    return l;
}

// The right-hand column: its headings, the rounds chart, the list and the note text all share this
// left edge and width.
constexpr int ColumnLeft = 468, ColumnWidth = 198;

}  // namespace

FrmStatistik::FrmStatistik(const Statistics& statistics)
    : CompanionFrame(DesignedSize, WindowBlue), m_statistics(statistics) {
    setWindowTitle(tr("Statistik"));
    QWidget* w = client();
    Shape1 = new RectShape(w, Qt::black, false);
    Shape1->setGeometry(QRect(QPoint(0, 0), DesignedSize));

    picTitle = new QLabel(w);
    picTitle->setPixmap(
        assetPixmap(tr("statistik_title.png", "the title picture in the translation's language")));
    // The 77×17 title picture is centred across the design's width: a design 700 wide puts its
    // left edge at 311.
    picTitle->setGeometry((DesignedSize.width() - 77) / 2, 1, 77, 17);
    picTitle->setAccessibleName(tr("Statistik"));
    picTitle->setToolTip(tr("Statistik"));
    dragBy(picTitle);

    picNoter = new HeatStaff(w);
    picNoter->move(8, 24);
    picNoter->setAccessibleName(tr("Noter"));
    // Over the middle staff, on a plate of its own so that no line runs through it.
    lblTom = new QLabel(tr("Inga svar ännu"), w);
    lblTom->setTextFormat(Qt::PlainText);
    lblTom->setAlignment(Qt::AlignCenter);
    lblTom->setFrameShape(QFrame::Box);
    lblTom->setAutoFillBackground(true);
    QFont large = lblTom->font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    large.setBold(true);
    lblTom->setFont(large);
    // The plate is the text's size hint plus 16 px on each side and 8 px above and below.
    const QSize plate = lblTom->sizeHint() + QSize(32, 16);
    // Moves the plate so that its centre falls on the staff picture's centre.
    lblTom->setGeometry(
        QRect(QPoint(0, 0), plate)
            .translated(picNoter->geometry().center() - QRect(QPoint(0, 0), plate).center()));

    lblOmgangar = label(w, tr("Omgångar"), {ColumnLeft, 24, ColumnWidth, 18}, true);
    picOmgangar = new RoundChart(w);
    picOmgangar->setGeometry(ColumnLeft, 44, ColumnWidth, 130);
    picOmgangar->setAccessibleName(tr("Omgångar"));
    lblForvaxlingar =
        label(w, tr("Vanligaste förväxlingar"), {ColumnLeft, 186, ColumnWidth, 18}, true);
    lblForvaxlingLista = new ConfusionList(w);
    // The list is 30 px narrower than the column, and the count label fills that 30 px strip. Both
    // have the same top and height, so each count lies level with its line.
    lblForvaxlingLista->setGeometry(ColumnLeft, 206, ColumnWidth - 30, 104);
    lblForvaxlingLista->setAccessibleName(tr("Vanligaste förväxlingar"));
    lblForvaxlingLista->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblForvaxlingAntal = label(w, QString(), {ColumnLeft + ColumnWidth - 30, 206, 30, 104});
    lblForvaxlingAntal->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblNot = label(w, QString(), {ColumnLeft, 318, ColumnWidth, 56});
    lblNot->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblNot->setWordWrap(true);

    // Pointing at a note or choosing one updates the figure text below the list.
    connect(picNoter, &HeatStaff::pointedChanged, this, &FrmStatistik::showPointedNote);
    refresh();
}

void FrmStatistik::Form_Load(const KWindow& main, QWidget* owner) {
    standBeside(main);
    // Opening starts from width zero at the place's left edge, so the window grows from nothing.
    setLeftAndWidth(m_place.left, 0);
    startOpening();
    showOwnedBy(owner);
}

// Opening, it goes on growing from its new place.
void FrmStatistik::placeAgain(const KWindow& main) {
    // The width reached so far is read before standBeside() works out a new open width.
    const double shown = Width();
    standBeside(main);
    // While opening, the width already reached is kept, capped at the new open width. Growth then
    // goes on from there: 1500 twips shown with 3000 to go stays at 1500. A window that is already
    // open takes the full width at once.
    const double width = isOpening() ? std::min(shown, m_openWidth) : m_openWidth;
    setLeftAndWidth(leftAtPlace(m_place, width), width);
}

void FrmStatistik::standBeside(const KWindow& main) {
    const CompanionPlace place = placeBeside(main, DesignedSize, StatisticsMinimumSize, Side::Left);
    m_place = sidePlaceOf(place);
    // Pixels are converted to twips, the unit setLeftAndWidth() and setTopAndHeight() take.
    m_openWidth = double(place.rect.width()) * TwipsPerPixel;
    // The scroll area is made only when the room differs from the design. Once it exists, it is
    // resized on every placement, even when the room matches the design again.
    if (m_scroll || place.rect.size() != DesignedSize)
        scrollIn(place.rect.size());
    setTopAndHeight(double(place.rect.top()) * TwipsPerPixel,
                    double(place.rect.height()) * TwipsPerPixel);
}

void FrmStatistik::refresh() {
    // The "no answers yet" plate shows only while not a single answer is recorded.
    lblTom->setVisible(m_statistics.answerCount() == 0);
    picNoter->setNotes(m_statistics.notes());
    picOmgangar->setRounds(m_statistics.rounds());
    // The chart's description changes only when there are rounds; with none, the previous text
    // stays.
    if (!m_statistics.rounds().empty()) {
        const RoundScore& last = m_statistics.rounds().back();
        picOmgangar->setAccessibleDescription(
            tr("Senaste omgången: %1 av 16 rätt, %2 noter per minut")
                .arg(last.score)
                .arg(qRound(last.notesPerMinute)));
    }

    QStringList kinds, counts, spoken;
    // Each confusion adds one entry to all three lists in the same order, so shown line, count and
    // spoken words keep the same row.
    for (const Confusion& c : m_statistics.confusions(ConfusionsShown)) {
        kinds << tr("%1 besvarad som %2").arg(pitchName(c.asked), c.answered);
        counts << QString::number(c.count);
        spoken << spokenConfusion(c);
    }
    // When there are answers but no mix-ups, one "no mistakes yet" line is both shown and spoken,
    // with no count. With no answers at all, the list stays empty.
    if (kinds.isEmpty() && m_statistics.answerCount() > 0)
        spoken = kinds = QStringList{tr("Inga fel ännu")};
    // The counts stand level with their lines, in the same font.
    lblForvaxlingLista->setFont(QFont());  // the inherited font, before it is fitted
    fitFontToRoom(lblForvaxlingLista, kinds.join(QLatin1Char('\n')), lblForvaxlingLista->size());
    lblForvaxlingLista->setLines(kinds, spoken);
    // The counts take the fitted font so that their rows keep the list's line spacing.
    lblForvaxlingAntal->setFont(lblForvaxlingLista->font());
    lblForvaxlingAntal->setText(counts.join(QLatin1Char('\n')));
    // The notes have changed, so the pointed or chosen note's figures are written again.
    showPointedNote();

    if (QAccessible::isActive()) {
        QAccessibleEvent changed(picNoter, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&changed);
    }
}

void FrmStatistik::showPointedNote() {
    // The pointed note comes first; without one, the chosen note is shown.
    const std::optional<NoteSummary> note = picNoter->shownNote();
    if (note)
        lblNot->setText(noteFiguresText(*note));
    else if (m_statistics.answerCount() > 0)
        lblNot->setText(
            tr("Peka på en not eller välj en med piltangenterna för att se dess siffror."));
    else
        lblNot->clear();
}

// The parts keep their designed places on a surface that scrolls in the
// room the window has.
void FrmStatistik::scrollIn(QSize room) {
    // On the first call every direct child of the client moves onto one fixed-size surface.
    // setParent() hides a widget, so each part is shown again unless it was hidden before.
    if (!m_scroll) {
        auto* surface = new QWidget;
        surface->setFixedSize(DesignedSize);
        for (QWidget* part : client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool hidden = part->isHidden();
            part->setParent(surface);
            part->setVisible(!hidden);
        }
        m_scroll = new QScrollArea(client());
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setWidget(surface);
        m_scroll->setAccessibleName(tr("Statistik"));
        m_scroll->show();
    }
    // On every call the scroll area fills the room from the client's top-left corner.
    m_scroll->setGeometry(QRect(QPoint(0, 0), room));
}

// Left of the main window, the window keeps its right edge where it is.
void FrmStatistik::setWidthAtPlace(double width) {
    setLeftAndWidth(leftAtWidth(m_place, Left(), Width(), width), width);
}

bool FrmStatistik::growStep() {
    const SizeStep step = statisticsOpeningStep(Width());
    // The step's width is capped at the open width, and reaching that cap ends the opening, just
    // as a finished step does.
    const double width = std::min(step.size, m_openWidth);
    setWidthAtPlace(width);
    return step.done || width == m_openWidth;
}

bool FrmStatistik::shrinkStep() {
    const SizeStep step = statisticsClosingStep(Width());
    // The closing step's width is applied as given, and the step alone decides when the window is
    // shut.
    setWidthAtPlace(step.size);
    return step.done;
}
