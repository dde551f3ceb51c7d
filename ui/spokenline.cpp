// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokenline.h"

#include <QAccessible>
#include <QApplication>

#include "drawnlist.h"
#include "kwindow.h"

namespace {

// The two items as a screen reader sees them: the one said last has the focus.
class SpokenLineItems : public DrawnList {
public:
    explicit SpokenLineItems(SpokenLine* line) : DrawnList(line) {}

    // Two fixed children, 0 and 1, between which say() takes turns.
    std::vector<int> keys() const override { return {0, 1}; }
    QString nameOf(int item) const override { return line()->text(item); }
    QRect rectOf(int) const override { return line()->rect(); }
    bool itemsAreChosen() const override { return true; }
    // Before the first say() this is -1.
    int chosenKey() const override { return line()->lastSaid(); }
    int focusedKey() const override { return line()->lastSaid(); }

private:
    SpokenLine* line() const { return static_cast<SpokenLine*>(widget()); }
};

// Only SpokenLine objects get this interface; nullptr leaves any other object to other factories
// or Qt's own.
QAccessibleInterface* spokenLineFactory(const QString&, QObject* object) {
    if (auto* line = qobject_cast<SpokenLine*>(object))
        return new SpokenLineItems(line);
    return nullptr;
}

}  // namespace

SpokenLine::SpokenLine(QWidget* window) : QWidget(window) {
    // The static's one-time initialisation installs the factory once per process, when the first
    // SpokenLine is made.
    static const bool installed = [] {
        QAccessible::installFactory(spokenLineFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("spokenLine"));
    // Clicks pass through, and lower() puts the one pixel beneath its siblings.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    lower();
    show();
}

void SpokenLine::say(const QString& text) {
    // Alternates between 0 and 1; the first call, from -1, gives 1.
    m_last = m_last == 0 ? 1 : 0;
    m_texts[size_t(m_last)] = text;
    // A Focus event on the other child each time makes the screen reader read the new words, even
    // repeated ones.
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(m_last);
    QAccessible::updateAccessibility(&focus);
}

void speak(const QString& text) {
    // Nothing is said unless the active window is a KWindow.
    auto* window = qobject_cast<KWindow*>(QApplication::activeWindow());
    if (!window)
        return;
    // Only a direct child of the window is reused.
    auto* line = window->findChild<SpokenLine*>(QString(), Qt::FindDirectChildrenOnly);
    if (!line)
        line = new SpokenLine(window);
    line->say(text);
}
