// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QActionGroup>
#include <QMenu>

#include "accessiblemenu.h"

// A menu of every kind of entry, read as a screen reader reads it: each
// entry with its role, its checked state and its place among the menu's
// children (Qt's own menu has no place for a check box or a radio button),
// the submenu as the child of its entry.
TEST(AccessibleMenu, EntriesReadAsWhatTheyAre) {
    // Called before the menu is made and before any accessible interface of it is queried.
    describeMenuEntries();
    QMenu menu;
    menu.setAccessibleName(QStringLiteral("Meny"));
    menu.addAction(QStringLiteral("&Starta om"));
    QAction* sound = menu.addAction(QStringLiteral("&Ljud"));
    sound->setCheckable(true);
    QMenu* instrument = menu.addMenu(QStringLiteral("&Instrument"));
    // QActionGroup is exclusive unless told otherwise, so its two checkable entries are expected
    // to read as radio buttons.
    auto* group = new QActionGroup(&menu);
    for (const char* caption : {"&Gitarr", "&Piano"}) {
        QAction* entry = instrument->addAction(QString::fromUtf8(caption));
        entry->setCheckable(true);
        group->addAction(entry);
    }
    group->actions().at(1)->setChecked(true);
    menu.addSeparator();
    // The doubled ampersand is a literal one and "&r" marks the access letter, so the name read is
    // "Rock & roll".
    QAction* rock = menu.addAction(QStringLiteral("Rock && &roll"));
    rock->setCheckable(true);
    rock->setChecked(true);

    struct Entry {
        QString name;
        QAccessible::Role role;
        bool checked;
        int children;
    };
    // Reads one level of a menu: the name, role, checked state and child count of each child, in
    // order.
    const auto read = [](QMenu* of) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(of);
        std::vector<Entry> entries;
        for (int i = 0; i < read->childCount(); ++i) {
            QAccessibleInterface* entry = read->child(i);
            // Index and parent must lead back the way they came: child i has index i, and its
            // parent is the menu's own interface.
            EXPECT_EQ(read->indexOfChild(entry), i);
            EXPECT_EQ(entry->parent(), read);
            entries.push_back({entry->text(QAccessible::Name), entry->role(),
                               bool(entry->state().checked), entry->childCount()});
        }
        return entries;
    };
    // The separator has no name, and the submenu's entry has one child, the submenu itself.
    const std::vector<Entry> wanted = {{"Starta om", QAccessible::MenuItem, false, 0},
                                       {"Ljud", QAccessible::CheckBox, false, 0},
                                       {"Instrument", QAccessible::MenuItem, false, 1},
                                       {"", QAccessible::Separator, false, 0},
                                       {"Rock & roll", QAccessible::CheckBox, true, 0}};
    const std::vector<Entry> entries = read(&menu);
    ASSERT_EQ(entries.size(), wanted.size());
    for (size_t i = 0; i < wanted.size(); ++i) {
        SCOPED_TRACE(wanted[i].name.toStdString());
        EXPECT_EQ(entries[i].name, wanted[i].name);
        EXPECT_EQ(entries[i].role, wanted[i].role);
        EXPECT_EQ(entries[i].checked, wanted[i].checked);
        EXPECT_EQ(entries[i].children, wanted[i].children);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&menu)->text(QAccessible::Name), "Meny");

    // Child 2 is the Instrument entry, third in the order the entries were added.
    QAccessibleInterface* opener = QAccessible::queryAccessibleInterface(&menu)->child(2);
    EXPECT_TRUE(opener->state().expandable);
    // The submenu has not been opened, so its entry reads as expandable but collapsed.
    EXPECT_TRUE(opener->state().collapsed);
    QAccessibleInterface* submenu = opener->child(0);
    ASSERT_NE(submenu, nullptr);
    // From the entry a reader reaches the submenu itself, and from the submenu gets back to the
    // entry through its parent.
    EXPECT_EQ(submenu->object(), instrument);
    EXPECT_EQ(submenu->parent(), opener);
    EXPECT_EQ(submenu->text(QAccessible::Name), "Instrument");
    const std::vector<Entry> instruments = read(instrument);
    ASSERT_EQ(instruments.size(), 2u);
    // The group's entries read as radio buttons, and only the second, checked above, reads as
    // checked.
    EXPECT_EQ(instruments[0].role, QAccessible::RadioButton);
    EXPECT_FALSE(instruments[0].checked);
    EXPECT_EQ(instruments[1].role, QAccessible::RadioButton);
    EXPECT_TRUE(instruments[1].checked);
}
