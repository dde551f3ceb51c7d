// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statisticsaccessible.h"

#include <QAccessibleWidget>
#include <QHash>

#include "statisticslayout.h"
#include "statisticsviews.h"

namespace {

// One note of the drawing, known by its place so that it stays the same
// item while answers come in.
class NoteItem : public QAccessibleInterface {
public:
    // A QPointer, so once the staff is destroyed every method answers empty or null.
    NoteItem(HeatStaff* staff, int place) : m_staff(staff), m_place(place) {}

    // Valid only while the staff lives and its place still has figures.
    bool isValid() const override { return m_staff && summary().has_value(); }
    // No object of its own, since the item is only a drawn note head.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_staff ? m_staff->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return m_staff ? QAccessible::queryAccessibleInterface(m_staff) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        const std::optional<NoteSummary> note = summary();
        if (t != QAccessible::Name || !note)
            return {};
        return noteFiguresText(*note);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!m_staff)
            return {};
        // The head's box in drawing coordinates, moved to screen coordinates.
        const QRect head = heatNoteRect(noteOfPlace(m_place));
        return {m_staff->mapToGlobal(head.topLeft()), head.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        // Follows the staff's visibility.
        s.invisible = !m_staff || !m_staff->isVisible();
        return s;
    }

private:
    std::optional<NoteSummary> summary() const {
        return m_staff ? m_staff->noteOf(m_place) : std::nullopt;
    }

    QPointer<HeatStaff> m_staff;
    int m_place;
};

// The drawing as a list of its notes.
class HeatStaffItem : public QAccessibleWidget {
public:
    explicit HeatStaffItem(HeatStaff* staff) : QAccessibleWidget(staff, QAccessible::List) {}
    // Unregisters every note item this list created, by the ids it kept.
    ~HeatStaffItem() override {
        for (QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(staff()->notes().size()); }
    // Items are cached by place number, so a note stays the same interface across setNotes while
    // its place keeps answers. New items are registered, and their ids are kept for the
    // destructor.
    QAccessibleInterface* child(int index) const override {
        const auto& notes = staff()->notes();
        if (index < 0 || index >= int(notes.size()))
            return nullptr;
        const int place = placeNumber(notes[size_t(index)].place);
        auto found = m_items.constFind(place);
        if (found != m_items.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto* item = new NoteItem(staff(), place);
        m_items.insert(place, QAccessible::registerAccessibleInterface(item));
        return item;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Compares pointers through child(), which may create items for notes not yet asked for.
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child)
                return i;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Qt gives screen coordinates, so they are mapped back into the widget before the hit
        // test.
        const std::optional<size_t> i = staff()->noteAt(staff()->mapFromGlobal(QPoint(x, y)));
        return i ? child(int(*i)) : nullptr;
    }

private:
    HeatStaff* staff() const { return static_cast<HeatStaff*>(widget()); }
    mutable QHash<int, QAccessible::Id> m_items;
};

// Only a HeatStaff gets an interface here. For any other object this returns null, leaving it to
// other factories.
QAccessibleInterface* statisticsFactory(const QString&, QObject* object) {
    if (auto* staff = qobject_cast<HeatStaff*>(object))
        return new HeatStaffItem(staff);
    return nullptr;
}

}  // namespace

void installStatisticsAccessibility() {
    // The static initialiser runs once, so later calls install nothing.
    static const bool installed = [] {
        QAccessible::installFactory(statisticsFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
