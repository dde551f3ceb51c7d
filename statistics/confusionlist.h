// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QStringList>

#include "statistics.h"

// A mix-up in words for a screen reader: "D♯6 i stället för E6, 3 gånger",
// the answer given first, with the real signs.
QString spokenConfusion(const Confusion& confusion);

// The wrong answers given most often, a line each, as the window shows
// them. For a screen reader the list has an item a line, read in words.
class ConfusionList : public QLabel {
    Q_OBJECT
public:
    explicit ConfusionList(QWidget* parent);
    // The lines shown, and each line's words.
    void setLines(const QStringList& shown, QStringList spoken);
    const QStringList& spokenLines() const { return m_spoken; }

private:
    QStringList m_spoken;
};
