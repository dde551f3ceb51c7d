// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class QObject;
class QWidget;

enum class MessageIcon { None, Critical, Question };

// Every message box of the program goes through here: one OK button, modal for
// all of the program's windows, and belonging to parent, the window it is
// about: centred over it, and that window has the keyboard again once the box
// closes.
void showMessageBox(QWidget* parent, const QString& title, const QString& text, MessageIcon icon);

// A question with the buttons "Ja" and "Nej" (the default), modal and placed
// like every box; true for "Ja".
bool askYesNo(QWidget* parent, const QString& title, const QString& text);
// Tests put a recorder here; an empty handler puts the real box back.
using QuestionHandler =
    std::function<bool(QWidget* parent, const QString& title, const QString& text)>;
QuestionHandler setQuestionHandler(QuestionHandler handler);

// Runs watch(true) as each box opens and watch(false) once it has closed,
// for as long as owner lives.
void watchMessageBoxes(QObject* owner, std::function<void(bool open)> watch);

// Tests put a recorder here; the default shows a real QMessageBox.
using MessageBoxHandler = std::function<void(QWidget* parent, const QString& title,
                                             const QString& text, MessageIcon icon)>;
// Returns the handler it replaces; an empty handler puts the real box back.
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);
