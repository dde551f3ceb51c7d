// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "confusionlist.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace {

// One line of the list, known by its row.
class ConfusionItem : public QAccessibleInterface {
public:
    ConfusionItem(ConfusionList* list, int row) : m_list(list), m_row(row) {}

    bool isValid() const override { return m_list && m_row < m_list->spokenLines().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return m_list ? QAccessible::queryAccessibleInterface(m_list) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? m_list->spokenLines()[m_row] : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!m_list)
            return {};
        const int line = m_list->fontMetrics().lineSpacing();
        return {m_list->mapToGlobal(QPoint(0, m_row * line)), QSize(m_list->width(), line)};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !m_list || !m_list->isVisible();
        return s;
    }

private:
    QPointer<ConfusionList> m_list;
    int m_row;
};

class ConfusionListItem : public QAccessibleWidget {
public:
    explicit ConfusionListItem(ConfusionList* list) : QAccessibleWidget(list, QAccessible::List) {}
    ~ConfusionListItem() override {
        for (QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(list()->spokenLines().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        while (m_items.size() <= index)
            m_items.append(QAccessible::registerAccessibleInterface(
                new ConfusionItem(list(), int(m_items.size()))));
        return QAccessible::accessibleInterface(m_items[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child)
                return i;
        }
        return -1;
    }
    QString text(QAccessible::Text t) const override {
        // The lines are the items: the list itself is named, not read out.
        return t == QAccessible::Name ? list()->accessibleName() : QString();
    }

private:
    ConfusionList* list() const { return static_cast<ConfusionList*>(widget()); }
    mutable QList<QAccessible::Id> m_items;
};

QAccessibleInterface* confusionListFactory(const QString&, QObject* object) {
    if (auto* list = qobject_cast<ConfusionList*>(object))
        return new ConfusionListItem(list);
    return nullptr;
}

}  // namespace

QString spokenConfusion(const Confusion& confusion) {
    // A typed key ("E", "Esc") is read as it is; a pitch with its real signs.
    const std::optional<WrittenNote> given = parsePitchName(confusion.answered.toLatin1());
    const QString answered = given ? spokenPitchName(*given) : confusion.answered;
    const QString asked = spokenPitchName(confusion.asked);
    return confusion.count == 1
               ? ConfusionList::tr("%1 i stället för %2, en gång").arg(answered, asked)
               : ConfusionList::tr("%1 i stället för %2, %3 gånger")
                     .arg(answered, asked)
                     .arg(confusion.count);
}

ConfusionList::ConfusionList(QWidget* parent) : QLabel(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(confusionListFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ConfusionList::setLines(const QStringList& shown, QStringList spoken) {
    m_spoken = std::move(spoken);
    setText(shown.join(QLatin1Char('\n')));
    QAccessibleEvent changed(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
}
