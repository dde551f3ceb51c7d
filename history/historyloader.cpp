// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "historyloader.h"

#include <QThread>

#include "historyfile.h"
#include "historyrounds.h"

HistoryLoader::HistoryLoader(QObject* parent) : QObject(parent) {}

HistoryLoader::~HistoryLoader() {
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void HistoryLoader::load(const QString& path) {
    if (m_thread)
        return;
    // Only the thread writes m_result until it has finished; the finished
    // signal reaches this object's thread after that.
    m_thread = QThread::create([this, path] {
        m_result = readHistory(path);
        placeRounds(m_result.records, readRoundMarks(roundsPathBeside(path)));
    });
    connect(m_thread, &QThread::finished, this, [this] {
        m_thread->deleteLater();
        m_thread = nullptr;
        emit loaded();
    });
    m_thread->start(QThread::LowPriority);
}

HistoryRead HistoryLoader::takeResult() {
    return std::exchange(m_result, {});
}
