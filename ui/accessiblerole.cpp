// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessiblerole.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

// The widget property under which setAccessibleRole stores the role as an int and roleFactory
// reads it back.
constexpr const char* RoleProperty = "klangvikAccessibleRole";

class RoleAccessible : public QAccessibleWidget {
public:
    RoleAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // Only the Button role gains the press action; any other role keeps the base class's actions.
    QStringList actionNames() const override {
        if (role() == QAccessible::Button)
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    // Any action other than press on a button goes to the base class.
    void doAction(const QString& action) override {
        if (role() != QAccessible::Button || action != pressAction())
            return QAccessibleWidget::doAction(action);
        // A click, as the mouse gives it, to whoever handles the picture's clicks.
        const QPointF centre = QRectF(widget()->rect()).center();
        const QPointF global = widget()->mapToGlobal(centre);
        // A press with the left button held, then a release with none held, both sent
        // synchronously to the widget.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent click(type, centre, centre, global, Qt::LeftButton, held, Qt::NoModifier);
            QCoreApplication::sendEvent(widget(), &click);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // EditableText adds editable and focusable to whatever the widget's own state reports.
        if (role() == QAccessible::EditableText) {
            s.editable = true;
            s.focusable = true;
        }
        return s;
    }
};

// Any object that is not a widget, or has no stored role, gets nullptr.
QAccessibleInterface* roleFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    return new RoleAccessible(widget, QAccessible::Role(role.toInt()));
}

}  // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    // The factory is installed on the first call only.
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        QAccessible::installFactory(roleFactory);
        factoryInstalled = true;
    }
    widget->setProperty(RoleProperty, int(role));
}

void announceNameChange(QWidget* widget) {
    // Nothing is built or sent while no accessibility client is active.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent changed(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}
