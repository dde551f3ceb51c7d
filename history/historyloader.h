// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include "historyline.h"

class QThread;

// Reads the history file on a thread of its own, with the rounds beside it,
// and tells the UI thread when the answers are there.
class HistoryLoader : public QObject {
    Q_OBJECT

public:
    explicit HistoryLoader(QObject* parent = nullptr);
    ~HistoryLoader() override;  // waits for a reading under way

    // Starts reading the file; loaded() follows on this object's thread.
    // Ignored while a reading is under way.
    void load(const QString& path);
    bool isLoading() const { return m_thread != nullptr; }

    // The answers of the last reading, handed over once after loaded().
    HistoryRead takeResult();

signals:
    void loaded();

private:
    QThread* m_thread = nullptr;
    HistoryRead m_result;
};
