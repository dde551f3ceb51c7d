// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessiblemenu.h"

#include <QAccessibleWidget>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace {

// The caption as read: without the access letter's mark, "&&" as "&".
QString withoutAccessMark(QString caption) {
    // Each '&' found is removed and the search goes on after the character that followed it, so
    // that character stays: "&File" gives "File" and "A&&B" gives "A&B".
    for (qsizetype i = caption.indexOf(u'&'); i >= 0; i = caption.indexOf(u'&', i + 1))
        caption.remove(i, 1);
    return caption;
}

// One entry of a menu.
class MenuEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Both pointers are QPointers, so isValid turns false as soon as the menu or the entry is
    // destroyed.
    MenuEntryAccessible(QMenu* menu, QAction* entry) : m_menu(menu), m_entry(entry) {}

    bool isValid() const override { return m_menu && m_entry; }
    QObject* object() const override { return m_entry; }
    QWindow* window() const override { return m_menu->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_menu);
    }
    // An entry's only possible child is its submenu, at index 0, matching childCount and
    // indexOfChild.
    QAccessibleInterface* child(int index) const override {
        return index == 0 && m_entry->menu()
                   ? QAccessible::queryAccessibleInterface(m_entry->menu())
                   : nullptr;
    }
    int childCount() const override { return m_entry->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return m_entry->menu() && child->object() == m_entry->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return withoutAccessMark(m_entry->text());
        // The access letter as a key sequence in the platform's notation, for example Alt+F for
        // "&File".
        if (t == QAccessible::Accelerator)
            return QKeySequence::mnemonic(m_entry->text()).toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        // actionGeometry is in the menu's own coordinates; the rectangle is moved to screen
        // coordinates, keeping its size.
        const QRect place = m_menu->actionGeometry(m_entry);
        return {m_menu->mapToGlobal(place.topLeft()), place.size()};
    }
    QAccessible::Role role() const override { return menuEntryRole(*m_entry); }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !m_menu->isVisible() || !m_entry->isVisible();
        s.focused = m_menu->activeAction() == m_entry;
        s.focusable = !m_entry->isSeparator();
        // A separator is neither focusable nor enabled, whatever its action's enabled flag says.
        s.disabled = m_entry->isSeparator() || !m_entry->isEnabled();
        s.checkable = m_entry->isCheckable();
        s.checked = m_entry->isChecked();
        // Only an entry with a submenu is expandable; expanded and collapsed follow whether that
        // submenu is shown.
        if (QMenu* submenu = m_entry->menu()) {
            s.hasPopup = true;
            s.expandable = true;
            s.expanded = submenu->isVisible();
            s.collapsed = !submenu->isVisible();
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        // Exactly one action: showing the menu for an entry with a submenu, pressing for any
        // other.
        return {m_entry->menu() ? showMenuAction() : pressAction()};
    }
    // A disabled entry ignores every action; showing a menu makes the entry the menu's active one
    // rather than triggering it.
    void doAction(const QString& action) override {
        if (!m_entry->isEnabled())
            return;
        if (action == showMenuAction() && m_entry->menu())
            m_menu->setActiveAction(m_entry);
        else if (action == pressAction())
            m_entry->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_entry;
};

// A menu whose entries are MenuEntryAccessible: Qt's own menu counts only
// plain menu items as its children.
class MenuAccessible : public QAccessibleWidget {
public:
    explicit MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    // Every action counts, separators and hidden ones too, so a child's index is its index in
    // actions().
    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override {
        // An index out of range gives a null action from value().
        return QAccessible::queryAccessibleInterface(menu()->actions().value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Gives -1 when the child is not an action or not one of this menu's.
        return int(menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point arrives in screen coordinates and is mapped into the menu before actionAt.
        return QAccessible::queryAccessibleInterface(
            menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y))));
    }
    QAccessibleInterface* focusChild() const override {
        return QAccessible::queryAccessibleInterface(menu()->activeAction());
    }
    // A submenu hangs under its entry in the menu that opens it.
    QAccessibleInterface* parent() const override {
        // When any QMenu holds this menu's own action, the parent is that entry, the same
        // interface whose child() returns this menu; otherwise the widget's usual parent.
        for (QObject* holder : menu()->menuAction()->associatedObjects())
            if (qobject_cast<QMenu*>(holder))
                return QAccessible::queryAccessibleInterface(menu()->menuAction());
        return QAccessibleWidget::parent();
    }
    QString text(QAccessible::Text t) const override {
        const QString text = QAccessibleWidget::text(t);
        // Only an empty Name falls back to the title, read without its access mark; other texts
        // pass through unchanged.
        return text.isEmpty() && t == QAccessible::Name ? withoutAccessMark(menu()->title()) : text;
    }

private:
    QMenu* menu() const { return static_cast<QMenu*>(widget()); }
};

// A QAction gets an entry interface tied to the first QMenu among its associated objects; an
// action in no menu, and any other class, gets nullptr.
QAccessibleInterface* menuFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QMenu"))
        return new MenuAccessible(static_cast<QMenu*>(object));
    if (className != QLatin1String("QAction"))
        return nullptr;
    auto* entry = static_cast<QAction*>(object);
    for (QObject* holder : entry->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder))
            return new MenuEntryAccessible(menu, entry);
    return nullptr;
}

}  // namespace

// Separator is tested first, so a checkable separator still reads as a separator; a checkable
// entry is a radio button only in an exclusive group.
QAccessible::Role menuEntryRole(const QAction& entry) {
    if (entry.isSeparator())
        return QAccessible::Separator;
    if (!entry.isCheckable())
        return QAccessible::MenuItem;
    const QActionGroup* group = entry.actionGroup();
    return group && group->isExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
}

void describeMenuEntries() {
    // The static flag installs the factory once, however many times this is called.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(menuFactory);
        installed = true;
    }
}
