// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <optional>
#include <vector>

#include "statistics.h"

// The notes asked, each on its place of a grand staff, coloured by how often
// it was answered right. Pointing at a note tells its figures.
class HeatStaff : public QWidget {
    Q_OBJECT
public:
    explicit HeatStaff(QWidget* parent);
    void setNotes(std::vector<NoteSummary> notes);
    const std::vector<NoteSummary>& notes() const { return m_notes; }
    // The index in notes() of the note drawn at a point, if any.
    std::optional<size_t> noteAt(QPoint at) const;
    // The figures of a note place (by its number), if it has any.
    std::optional<NoteSummary> noteOf(int placeNumber) const;
    // The note under the pointer, with its latest figures.
    std::optional<NoteSummary> pointedNote() const { return noteOf(m_pointedPlace); }

signals:
    // The pointer has come onto a note or left it.
    void pointedChanged();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;

private:
    void paintStaff(QPainter& p, int system) const;
    void paintMarks(QPainter& p, const QFontMetrics& metrics, WrittenNote place) const;
    void paintHead(QPainter& p, const NoteSummary& note, bool pointed) const;

    QPixmap m_staff;  // the grand staff picture, for its clefs
    QFont m_signFont;
    std::vector<NoteSummary> m_notes;
    int m_pointedPlace = -1;  // the place number under the pointer, or -1
};

// The latest rounds as bars of their score out of 16, with a line through
// the notes read per minute.
class RoundChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int Shown = 16;  // rounds, the latest
    explicit RoundChart(QWidget* parent);
    void setRounds(const std::vector<RoundScore>& rounds);
    const std::vector<RoundScore>& rounds() const { return m_rounds; }
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<RoundScore> m_rounds;
};
