#include "messagebox.h"

#include <QMessageBox>
#include <utility>

namespace {

void showRealBox(const QString& title, const QString& text, MessageIcon icon) {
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

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler replacement) {
    return std::exchange(handler(),
                         replacement ? std::move(replacement) : MessageBoxHandler(showRealBox));
}
