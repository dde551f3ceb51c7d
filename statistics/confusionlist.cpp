// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "confusionlist.h"

#include <numeric>

#include "drawnlist.h"

namespace {

// A line of the list, known by its row.
class ConfusionListItem : public DrawnList {
public:
    explicit ConfusionListItem(ConfusionList* list) : DrawnList(list) {}

    std::vector<int> keys() const override {
        // The keys are the rows 0 to n-1, counted from the spoken lines: three lines give keys 0,
        // 1 and 2.
        std::vector<int> rows(size_t(list()->spokenLines().size()));
        std::iota(rows.begin(), rows.end(), 0);
        return rows;
    }
    QString nameOf(int row) const override { return list()->spokenLines()[row]; }
    QRect rectOf(int row) const override {
        // Each row is a band the full width of the list and one line spacing high: with a spacing
        // of 16, row 2 covers y 32 to 47.
        const int line = list()->fontMetrics().lineSpacing();
        return {0, row * line, list()->width(), line};
    }
    QString text(QAccessible::Text t) const override {
        // The lines are the items: the list itself is named, not read out.
        return t == QAccessible::Name ? list()->accessibleName() : QString();
    }

private:
    // The static_cast holds because the factory makes this item only for a ConfusionList.
    ConfusionList* list() const { return static_cast<ConfusionList*>(widget()); }
};

QAccessibleInterface* confusionListFactory(const QString&, QObject* object) {
    // Any other object gets null, so it is left to the other factories.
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
    // A count of exactly one takes the singular wording. Every other count is given as a number.
    return confusion.count == 1
               ? ConfusionList::tr("%1 i stället för %2, en gång").arg(answered, asked)
               : ConfusionList::tr("%1 i stället för %2, %3 gånger")
                     .arg(answered, asked)
                     .arg(confusion.count);
}

ConfusionList::ConfusionList(QWidget* parent) : QLabel(parent) {
    // The local static runs the lambda once per process, so the factory is installed only once
    // however many lists are made.
    static const bool installed = [] {
        QAccessible::installFactory(confusionListFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ConfusionList::setLines(const QStringList& shown, QStringList spoken) {
    // The spoken lines are stored before the reorder event, so screen readers that ask for the
    // rows again find the new ones. The rows are counted from the spoken lines, not the shown
    // text.
    m_spoken = std::move(spoken);
    setText(shown.join(QLatin1Char('\n')));
    // ObjectReorder tells assistive tools that the items have changed.
    QAccessibleEvent changed(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
}
