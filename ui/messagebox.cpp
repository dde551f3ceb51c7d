// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagebox.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <utility>
#include <vector>

#include "assets.h"
#include "kwindow.h"

namespace {

// Room a window manager's title bar takes beside the title: the window icon,
// the close button and the margins round them.
constexpr int TitleBarExtras = 96;

// Where a window stands: a KWindow partly beyond the screen's edge shows only
// a part of itself, so its own logical place counts.
QRect placeOf(const QWidget* window) {
    if (const auto* k = qobject_cast<const KWindow*>(window)) {
        const auto px = [](double twips) { return qRound(twips / TwipsPerPixel); };
        return {px(k->Left()), px(k->Top()), px(k->Width()), px(k->Height())};
    }
    return window->frameGeometry();
}

class ProgramBox : public QMessageBox {
public:
    ProgramBox(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
               StandardButtons buttons = QMessageBox::Ok)
        : QMessageBox(icon == MessageIcon::Critical   ? QMessageBox::Critical
                      : icon == MessageIcon::Question ? QMessageBox::Question
                                                      : QMessageBox::NoIcon,
                      title, text, buttons, parent,
                      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
        setWindowIcon(programIcon());
        setWindowModality(Qt::ApplicationModal);
        // QMessageBox sizes itself to its layout each time that changes: a
        // strut in the layout keeps the title whole in a title bar.
        QFont titleFont = font();
        titleFont.setBold(true);
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addItem(
                new QSpacerItem(QFontMetrics(titleFont).horizontalAdvance(title) + TitleBarExtras,
                                0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
    }

protected:
    // QMessageBox sets its size when it is shown; it is placed only then.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (parentWidget())
            move(placeOf(parentWidget()->window()).center() - rect().center());
    }
};

void showRealBox(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) {
    ProgramBox box(parent, title, text, icon);
    box.exec();
    // A window manager may hand the focus to nobody when a box closes (openbox
    // does for windows without a taskbar button).
    if (parent && parent->window()->isVisible())
        parent->window()->activateWindow();
}

MessageBoxHandler& handler() {
    static MessageBoxHandler current = showRealBox;
    return current;
}

bool askRealQuestion(QWidget* parent, const QString& title, const QString& text) {
    ProgramBox box(parent, title, text, MessageIcon::Question, QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("MessageBox", "Ja"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("MessageBox", "Nej"));
    box.setDefaultButton(QMessageBox::No);
    const bool yes = box.exec() == QMessageBox::Yes;
    if (parent && parent->window()->isVisible())
        parent->window()->activateWindow();
    return yes;
}

QuestionHandler& questionHandler() {
    static QuestionHandler current = askRealQuestion;
    return current;
}

struct Watcher {
    QPointer<QObject> owner;
    std::function<void(bool open)> watch;
};

std::vector<Watcher>& watchers() {
    static std::vector<Watcher> all;
    return all;
}

void tellWatchers(bool open) {
    std::erase_if(watchers(), [](const Watcher& w) { return w.owner.isNull(); });
    for (const Watcher& w : watchers())
        w.watch(open);
}

}  // namespace

void showMessageBox(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) {
    tellWatchers(true);
    handler()(parent, title, text, icon);
    tellWatchers(false);
}

bool askYesNo(QWidget* parent, const QString& title, const QString& text) {
    tellWatchers(true);
    const bool yes = questionHandler()(parent, title, text);
    tellWatchers(false);
    return yes;
}

QuestionHandler setQuestionHandler(QuestionHandler replacement) {
    return std::exchange(questionHandler(),
                         replacement ? std::move(replacement) : QuestionHandler(askRealQuestion));
}

void watchMessageBoxes(QObject* owner, std::function<void(bool open)> watch) {
    watchers().push_back({owner, std::move(watch)});
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler replacement) {
    return std::exchange(handler(),
                         replacement ? std::move(replacement) : MessageBoxHandler(showRealBox));
}
