// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawnlist.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace {

// One thing drawn, read through its list while the widget lives.
class DrawnItem : public QAccessibleInterface {
public:
    // The item keeps no pointer to its list: each call finds it again through the widget, so once
    // the widget is gone the QPointer is null and every answer is empty.
    DrawnItem(QWidget* widget, int key) : m_widget(widget), m_key(key) {}

    // An item lives only while its list still draws its key; each call copies the list's whole key
    // vector.
    bool isValid() const override {
        const DrawnList* l = list();
        if (!l)
            return false;
        const std::vector<int> keys = l->keys();
        return std::find(keys.begin(), keys.end(), m_key) != keys.end();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_widget ? m_widget->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return m_widget ? QAccessible::queryAccessibleInterface(m_widget) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? list()->nameOf(m_key) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect drawn = list()->rectOf(m_key);
        // The accessibility interface wants screen coordinates, so the drawn place is mapped to
        // global.
        return {m_widget->mapToGlobal(drawn.topLeft()), drawn.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !m_widget || !m_widget->isVisible();
        // Only lists whose items are chosen with the keys report focus and selection; the others
        // read as plain, read-only items.
        if (const DrawnList* l = list(); l && l->itemsAreChosen()) {
            s.focusable = s.selectable = true;
            s.focused = l->focusedKey() == m_key;
            s.selected = l->chosenKey() == m_key;
        }
        return s;
    }

private:
    const DrawnList* list() const {
        // The widget's interface need not be a DrawnList, and the cast then gives nullptr, which
        // makes the item invalid.
        return m_widget
                   ? dynamic_cast<const DrawnList*>(QAccessible::queryAccessibleInterface(m_widget))
                   : nullptr;
    }

    QPointer<QWidget> m_widget;
    int m_key;
};

}  // namespace

DrawnList::DrawnList(QWidget* widget) : QAccessibleWidget(widget, QAccessible::List) {}

DrawnList::~DrawnList() {
    // Each item registered by itemOf is deleted with the list; std::as_const keeps the hash from
    // detaching during the loop.
    for (QAccessible::Id id : std::as_const(m_items))
        QAccessible::deleteAccessibleInterface(id);
}

int DrawnList::childCount() const {
    return int(keys().size());
}

QAccessibleInterface* DrawnList::child(int index) const {
    const std::vector<int> all = keys();
    if (index < 0 || index >= int(all.size()))
        return nullptr;
    return itemOf(all[size_t(index)]);
}

int DrawnList::indexOfChild(const QAccessibleInterface* child) const {
    const std::vector<int> all = keys();
    for (size_t i = 0; i < all.size(); ++i) {
        // Comparing pointers works because itemOf hands out the same interface for a key each
        // time, though asking for a new key registers its item on the way.
        if (itemOf(all[i]) == child)
            return int(i);
    }
    return -1;
}

QAccessibleInterface* DrawnList::childAt(int x, int y) const {
    // x and y are screen coordinates; where drawn places overlap, the first key in order wins.
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    for (int key : keys()) {
        if (rectOf(key).contains(at))
            return itemOf(key);
    }
    return nullptr;
}

int DrawnList::focusedKey() const {
    // Without the keyboard focus no item has it, even when one is chosen.
    return widget()->hasFocus() ? chosenKey() : -1;
}

QAccessibleInterface* DrawnList::focusChild() const {
    const int key = focusedKey();
    return key >= 0 ? itemOf(key) : nullptr;
}

QAccessibleInterface* DrawnList::itemOf(int key) const {
    // One item per key, made on first request and kept in the hash until the list is destroyed:
    // keys no longer drawn keep their items, which then answer as invalid.
    if (const auto found = m_items.constFind(key); found != m_items.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto* item = new DrawnItem(widget(), key);
    m_items.insert(key, QAccessible::registerAccessibleInterface(item));
    return item;
}
