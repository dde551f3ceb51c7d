// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heatstaff.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "assets.h"
#include "devicegrid.h"
#include "drawnlist.h"
#include "staff.h"
#include "statisticslayout.h"

namespace {

// The staff picture's top in the main window; the staves of the drawing
// leave room above it for the ledger lines of E6.
constexpr int MainStaffTop = 44;
constexpr int RoomAbove = 18;
// The note columns start right of the clefs.
constexpr int FirstColumn = 44;
constexpr int LastColumnEnd = HeatStaffSize.width() - 14;

// The columns of one staff: how many places it has and which one a place is.
struct Columns {
    int count = 0;
    std::array<int, PlaceCount> index{};
};

const std::array<Columns, 3>& columns() {
    static const std::array<Columns, 3> table = [] {
        std::array<Columns, 3> t{};
        for (int n = 0; n < PlaceCount; ++n) {
            const WrittenNote place = noteOfPlace(n);
            if (!placeOf(codeOf(place), place.sign))
                continue;
            Columns& c = t[heatSystemOf(place.sign)];
            c.index[n] = c.count++;
        }
        return t;
    }();
    return table;
}

// The lines of the grand staff, as the main window has them; the drawing
// starts at the staff's left end.
constexpr int StaffLineYs[] = {54, 62, 70, 78, 86, 102, 110, 118, 126, 134};
constexpr int StaffTopY = 54, StaffBottomY = 134;

// The notes of the drawing, each known by its place so that it stays the
// same item while answers come in.
class HeatStaffItem : public DrawnList {
public:
    explicit HeatStaffItem(HeatStaff* staff) : DrawnList(staff) {}

    std::vector<int> keys() const override {
        std::vector<int> places;
        for (const NoteSummary& note : staff()->notes())
            places.push_back(placeNumber(note.place));
        return places;
    }
    QString nameOf(int place) const override {
        const std::optional<NoteSummary> note = staff()->noteOf(place);
        return note ? noteFiguresText(*note) : QString();
    }
    QRect rectOf(int place) const override { return heatNoteRect(noteOfPlace(place)); }
    bool itemsAreChosen() const override { return true; }
    int chosenKey() const override {
        const std::optional<NoteSummary> chosen = staff()->chosenNote();
        return chosen ? placeNumber(chosen->place) : -1;
    }

private:
    HeatStaff* staff() const { return static_cast<HeatStaff*>(widget()); }
};

QAccessibleInterface* statisticsFactory(const QString&, QObject* object) {
    if (auto* staff = qobject_cast<HeatStaff*>(object))
        return new HeatStaffItem(staff);
    return nullptr;
}

}  // namespace

int heatStaffTop(int system) {
    return system * HeatSystemHeight + RoomAbove;
}

int heatSystemOf(Sign sign) {
    return sign == Sign::None ? 0 : sign == Sign::Sharp ? 1 : 2;
}

int heatY(int system, int mainWindowY) {
    return mainWindowY - MainStaffTop + heatStaffTop(system);
}

QRect heatNoteRect(WrittenNote place) {
    const int system = heatSystemOf(place.sign);
    const Columns& c = columns()[system];
    // The signs stand left of their heads: those staves start a sign further in.
    const int first = FirstColumn + (place.sign == Sign::None ? 0 : 8);
    const int span = LastColumnEnd - NoteSize - first;
    const int left = first + c.index[placeNumber(place)] * span / (c.count - 1);
    return {left, heatY(system, noteTop(place.step)), NoteSize, NoteSize};
}

int heatPlaceAfter(std::span<const NoteSummary> notes, int current, HeatMove move) {
    struct Drawn {
        int place, system, left;
    };
    std::vector<Drawn> order;
    for (const NoteSummary& note : notes)
        order.push_back({placeNumber(note.place), heatSystemOf(note.place.sign),
                         heatNoteRect(note.place).left()});
    if (order.empty())
        return -1;
    std::sort(order.begin(), order.end(), [](const Drawn& a, const Drawn& b) {
        return std::pair(a.system, a.left) < std::pair(b.system, b.left);
    });
    const auto at = std::find_if(order.begin(), order.end(),
                                 [current](const Drawn& d) { return d.place == current; });
    if (at == order.end())
        return order.front().place;
    switch (move) {
        case HeatMove::Previous:
            return (at == order.begin() ? at : at - 1)->place;
        case HeatMove::Next:
            return (at + 1 == order.end() ? at : at + 1)->place;
        case HeatMove::First:
            return order.front().place;
        case HeatMove::Last:
            return order.back().place;
        case HeatMove::Up:
        case HeatMove::Down:
            break;
    }
    // The nearest staff above or below that has notes, and its note nearest in column.
    const int step = move == HeatMove::Up ? -1 : 1;
    for (int system = at->system + step; system >= 0 && system < 3; system += step) {
        const Drawn* nearest = nullptr;
        for (const Drawn& d : order) {
            if (d.system == system &&
                (!nearest || std::abs(d.left - at->left) < std::abs(nearest->left - at->left)))
                nearest = &d;
        }
        if (nearest)
            return nearest->place;
    }
    return current;
}

QColor heatColour(int right, int count) {
    const double share = count > 0 ? double(right) / count : 0;
    // Red to yellow raises the green, yellow to green lowers the red.
    const int red = share <= 0.5 ? 255 : int(std::lround(255 * (1 - share) * 2));
    const int green = share >= 0.5 ? 255 : int(std::lround(255 * share * 2));
    return {red, green, 0};
}

// The signs are written as the main window writes them.
HeatStaff::HeatStaff(QWidget* parent) : QWidget(parent), m_signFont(QStringLiteral("Courier"), 12) {
    installAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    resize(HeatStaffSize);
}

void HeatStaff::setNotes(std::vector<NoteSummary> notes) {
    m_notes = std::move(notes);
    update();
    if (m_pointedPlace >= 0)
        emit pointedChanged();
}

std::optional<size_t> HeatStaff::noteAt(QPoint at) const {
    for (size_t i = 0; i < m_notes.size(); ++i) {
        if (heatNoteRect(m_notes[i].place).adjusted(-2, -2, 2, 2).contains(at))
            return i;
    }
    return std::nullopt;
}

std::optional<NoteSummary> HeatStaff::noteOf(int number) const {
    for (const NoteSummary& note : m_notes) {
        if (placeNumber(note.place) == number)
            return note;
    }
    return std::nullopt;
}

void HeatStaff::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<size_t> i = noteAt(event->position().toPoint());
    const int place = i ? placeNumber(m_notes[*i].place) : -1;
    if (place == m_pointedPlace)
        return;
    m_pointedPlace = place;
    update();
    emit pointedChanged();
}

std::optional<NoteSummary> HeatStaff::shownNote() const {
    const std::optional<NoteSummary> pointed = pointedNote();
    return pointed ? pointed : chosenNote();
}

void HeatStaff::keyPressEvent(QKeyEvent* event) {
    static const std::map<int, HeatMove> moves = {
        {Qt::Key_Left, HeatMove::Previous}, {Qt::Key_Right, HeatMove::Next},
        {Qt::Key_Up, HeatMove::Up},         {Qt::Key_Down, HeatMove::Down},
        {Qt::Key_Home, HeatMove::First},    {Qt::Key_End, HeatMove::Last},
    };
    const auto move = moves.find(event->key());
    if (move == moves.end() || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    choose(heatPlaceAfter(m_notes, m_chosenPlace, move->second));
}

void HeatStaff::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void HeatStaff::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void HeatStaff::choose(int place) {
    if (place == m_chosenPlace)
        return;
    m_chosenPlace = place;
    update();
    emit pointedChanged();
    // The chosen note takes the focus among the notes, so that it is read.
    const auto index = std::find_if(m_notes.begin(), m_notes.end(), [place](const NoteSummary& n) {
        return placeNumber(n.place) == place;
    });
    if (index != m_notes.end()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(int(index - m_notes.begin()));
        QAccessible::updateAccessibility(&focus);
    }
}

void HeatStaff::leaveEvent(QEvent*) {
    if (m_pointedPlace < 0)
        return;
    m_pointedPlace = -1;
    update();
    emit pointedChanged();
}

// The lines and signs first, then the heads over them, smoothed.
void HeatStaff::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int system = 0; system < 3; ++system)
        paintStaff(p, system);
    p.setFont(m_signFont);
    p.setPen(Qt::black);
    const QFontMetrics metrics(m_signFont);
    for (const NoteSummary& note : m_notes)
        paintMarks(p, metrics, note.place);
    p.setRenderHint(QPainter::Antialiasing);
    for (const NoteSummary& note : m_notes)
        paintHead(p, note, placeNumber(note.place) == m_pointedPlace);
    if (const std::optional<NoteSummary> chosen = chosenNote(); chosen && hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(palette().color(QPalette::Highlight));
        p.setBrush(Qt::NoBrush);
        p.drawRect(heatNoteRect(chosen->place).adjusted(-3, -3, 2, 2));
    }
}

// On the device-pixel grid, so that each line stays one sharp row at every scale.
void HeatStaff::paintStaff(QPainter& p, int system) const {
    const int right = width() - 1;
    for (int y : StaffLineYs)
        fillStroke(p, QRect(0, heatY(system, y), right, 1), Qt::black);
    const int barTop = heatY(system, StaffTopY);
    const int barHeight = heatY(system, StaffBottomY) - barTop + 1;
    fillStroke(p, QRect(0, barTop, 1, barHeight), Qt::black);
    fillStroke(p, QRect(right - 1, barTop, 1, barHeight), Qt::black);
    // The clefs at the staff's left end, as on the main window.
    const qreal scale = p.device()->devicePixelRatioF();
    p.drawPixmap(0, heatY(system, TrebleClefAt.y()),
                 assetPixmap(QStringLiteral("clef_treble.png"), scale));
    p.drawPixmap(0, heatY(system, BassClefAt.y()),
                 assetPixmap(QStringLiteral("clef_bass.png"), scale));
}

// A note's ledger lines and its sign.
void HeatStaff::paintMarks(QPainter& p, const QFontMetrics& metrics, WrittenNote place) const {
    const QRect head = heatNoteRect(place);
    const int system = heatSystemOf(place.sign);
    for (int y : ledgerLinesFor(ClefMode::Both, place.step))
        fillStroke(p, ledgerStroke(head.left(), heatY(system, y)).rect(), Qt::black);
    if (place.sign == Sign::None)
        return;
    // Written as on the main window.
    const QString text = place.sign == Sign::Sharp ? QStringLiteral("#") : QStringLiteral("b");
    p.drawText(QRect(signLabelPos(head.topLeft(), place.sign), metrics.size(0, text)),
               Qt::AlignLeft | Qt::AlignVCenter, text);
}

void HeatStaff::paintHead(QPainter& p, const NoteSummary& note, bool pointed) const {
    const QRectF head = heatNoteRect(note.place);
    if (pointed) {
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(head.adjusted(-2.5, -2.5, 2.5, 2.5));
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(heatColour(note.right, note.count));
    p.drawEllipse(head.adjusted(0.5, 0.5, -0.5, -0.5));
}

void HeatStaff::installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(statisticsFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
