// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <vector>

// A widget that draws a list of things itself (the notes of the heat staff,
// the lines of the mix-ups), as a screen reader sees it: a list with an item
// per thing drawn. Each item is known by a key that stays the same while the
// drawing changes, so that a screen reader keeps its place.
class DrawnList : public QAccessibleWidget {
public:
    explicit DrawnList(QWidget* widget);
    ~DrawnList() override;

    // The keys of the things drawn, in order, and what is read of each.
    virtual std::vector<int> keys() const = 0;
    virtual QString nameOf(int key) const = 0;
    // Where it is drawn, in the widget's pixels.
    virtual QRect rectOf(int key) const = 0;
    // Lists whose items are chosen with the keys: the one chosen, and the
    // one with the keys (the chosen one while the widget has them), or -1.
    virtual bool itemsAreChosen() const { return false; }
    virtual int chosenKey() const { return -1; }
    virtual int focusedKey() const;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    QAccessibleInterface* itemOf(int key) const;

    mutable QHash<int, QAccessible::Id> m_items;
};
