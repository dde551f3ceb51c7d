// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QWidget>
#include <optional>
#include <span>
#include <vector>

#include "statistics.h"

// The statistics window's drawing of the notes: three grand staves one
// under the other, the naturals, the sharps and the flats, each note place
// at a fixed column in rising pitch. Pixels from the drawing's top left.
inline constexpr int HeatSystemHeight = 118;
inline constexpr QSize HeatStaffSize{448, 3 * HeatSystemHeight};
// Where the staff picture's top stands in each staff.
int heatStaffTop(int system);
// The staff a place is drawn on (0 naturals, 1 sharps, 2 flats) and the
// box of its note head.
int heatSystemOf(Sign sign);
QRect heatNoteRect(WrittenNote place);
// A height given as the main window's y, moved onto a staff of the drawing.
int heatY(int system, int mainWindowY);

// From red (every answer wrong) through yellow to green (every answer
// right), the colours of the answered notes at either end.
QColor heatColour(int right, int count);

// The keys that move the chosen note through the drawing: along the staves
// in reading order (left to right, the staves from the top), to the nearest
// note of the staff above or below, or to the first or the last note.
enum class HeatMove { Previous, Next, Up, Down, First, Last };
// The place number chosen after a move from `current` (-1 while none is
// chosen: then every move chooses the first note); -1 without notes.
int heatPlaceAfter(std::span<const NoteSummary> notes, int current, HeatMove move);

// The notes asked, each on its place of a grand staff, coloured by how often
// it was answered right. Pointing at a note, or choosing it with the arrow
// keys, tells its figures; a frame in the highlight colour marks the note
// chosen while the drawing has the keys. For a screen reader each note is an
// item of its own, read with its figures, and the chosen one has the focus.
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
    // The note chosen with the keys.
    std::optional<NoteSummary> chosenNote() const { return noteOf(m_chosenPlace); }
    // The note whose figures are shown: the one under the pointer, else the chosen one.
    std::optional<NoteSummary> shownNote() const;

signals:
    // The pointer or the keys have come onto a note or left it.
    void pointedChanged();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Makes each note an item a screen reader can read; once, before the
    // first drawing is made.
    static void installAccessibility();
    void paintStaff(QPainter& p, int system) const;
    void paintMarks(QPainter& p, const QFontMetrics& metrics, WrittenNote place) const;
    void paintHead(QPainter& p, const NoteSummary& note, bool pointed) const;
    void choose(int place);

    QFont m_signFont;
    std::vector<NoteSummary> m_notes;
    int m_pointedPlace = -1;  // the place number under the pointer, or -1
    int m_chosenPlace = -1;   // the place number chosen with the keys, or -1
};
