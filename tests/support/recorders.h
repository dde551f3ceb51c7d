// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <vector>

#include "messagebox.h"

// Records every message box while it lives, in place of the real box.
struct MessageBoxRecorder {
    struct Box {
        QWidget* parent;
        QString title, text;
        MessageIcon icon;
    };
    std::vector<Box> boxes;

    MessageBoxRecorder() {
        m_previous = setMessageBoxHandler(
            [this](QWidget* parent, const QString& title, const QString& text, MessageIcon icon) {
                boxes.push_back({parent, title, text, icon});
            });
    }
    ~MessageBoxRecorder() { setMessageBoxHandler(m_previous); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

private:
    MessageBoxHandler m_previous;
};

// Answers every yes-or-no question as the test says, and records it.
struct QuestionRecorder {
    bool answer = false;
    std::vector<QString> questions;

    QuestionRecorder() {
        m_previous = setQuestionHandler([this](QWidget*, const QString&, const QString& text) {
            questions.push_back(text);
            return answer;
        });
    }
    ~QuestionRecorder() { setQuestionHandler(m_previous); }
    QuestionRecorder(const QuestionRecorder&) = delete;
    QuestionRecorder& operator=(const QuestionRecorder&) = delete;

private:
    QuestionHandler m_previous;
};
