#pragma once

#include <QString>
#include <functional>

enum class MessageIcon { None, Critical };

// Every message box of the program goes through here: modal for all of the
// program's windows, one OK button.
void showMessageBox(const QString& title, const QString& text, MessageIcon icon);

// Tests put a recorder here; the default shows a real QMessageBox.
using MessageBoxHandler =
    std::function<void(const QString& title, const QString& text, MessageIcon icon)>;
// Returns the handler it replaces; an empty handler puts the real box back.
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);
