/*
 * Sends every message box through one replaceable handler, a function-local static that starts as
 * a real Qt box with an OK button; setMessageBoxHandler swaps it, and an empty handler puts the
 * real box back.
 */
#include "messagebox.h"

#include <QMessageBox>

namespace {

void showRealBox(const QString& title, const QString& text, MessageIcon icon) {
    // Only Critical gets an icon; any other value shows none.
    QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon,
                    title, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

MessageBoxHandler& handler() {
    static MessageBoxHandler current = showRealBox;
    return current;
}

}  // namespace

void showMessageBox(const QString& title, const QString& text, MessageIcon icon) {
    handler()(title, text, icon);
}

void setMessageBoxHandler(MessageBoxHandler replacement) {
    handler() = replacement ? std::move(replacement) : MessageBoxHandler(showRealBox);
}
