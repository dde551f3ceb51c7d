// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <algorithm>
#include <vector>

#include "frmhuvud.h"
#include "shapes.h"
#include "staff.h"
#include "staffview.h"
#include "textbox.h"

// How tests reach the main window's controls: by the object names they carry,
// as a person finds them by what they show, never through fields.

// A control of the window by its name; a name the window does not have
// stops the test at once, naming it.
template <typename T>
T* controlOf(const QObject& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (!found)
        qFatal("The window has no %s", qPrintable(name));
    return found;
}

// An entry of the pop-up menu or its submenus: entry(form, "mnuFileInsGitarr").
inline QAction* entry(const FrmHuvud& form, const char* name) {
    return controlOf<QAction>(form, QString::fromLatin1(name));
}
// The pop-up menu ("mnuFile"), a submenu of it, or the help menu.
inline QMenu* menuOf(const FrmHuvud& form, const char* name) {
    return controlOf<QMenu>(form, QString::fromLatin1(name));
}
// Note i of the sixteen, with its sharp and flat signs.
inline CircleShape* noteOf(const FrmHuvud& form, int i) {
    return controlOf<CircleShape>(form, QStringLiteral("bldNot%1").arg(i));
}
inline QLabel* sharpOf(const FrmHuvud& form, int i) {
    return controlOf<QLabel>(form, QStringLiteral("Korsfortecken%1").arg(i));
}
inline QLabel* flatOf(const FrmHuvud& form, int i) {
    return controlOf<QLabel>(form, QStringLiteral("bfortecken%1").arg(i));
}
// Band box k, highest band first.
inline QCheckBox* bandOf(const FrmHuvud& form, int k) {
    return controlOf<QCheckBox>(form, QStringLiteral("Check%1").arg(k));
}
inline std::vector<QCheckBox*> bandsOf(const FrmHuvud& form) {
    std::vector<QCheckBox*> bands;
    for (int k = 0; k < BandCount; ++k)
        bands.push_back(bandOf(form, k));
    return bands;
}
inline std::vector<CircleShape*> notesOf(const FrmHuvud& form) {
    std::vector<CircleShape*> notes;
    for (int i = 0; i < NotesPerExercise; ++i)
        notes.push_back(noteOf(form, i));
    return notes;
}
// The note-name box and its caption.
inline TextBox* noteNameBoxOf(const FrmHuvud& form) {
    return controlOf<TextBox>(form, QStringLiteral("txtNotnamn"));
}
inline QLabel* captionOf(const FrmHuvud& form) {
    return controlOf<QLabel>(form, QStringLiteral("lblSvar"));
}
// Neck picture k: 0 the turned neck, 1 the neck with the headstock left.
inline QLabel* neckOf(const FrmHuvud& form, int k) {
    return controlOf<QLabel>(form, QStringLiteral("picGitarr%1").arg(k));
}
// A picture by its name: picMenu, picTitle, picHelp, ImageBoth, ImageGKlav, ImageFKlav.
inline QLabel* pictureOf(const FrmHuvud& form, const char* name) {
    return controlOf<QLabel>(form, QString::fromLatin1(name));
}
// The staff: its ledger lines and the blink of the note asked.
// What a window last said to a screen reader: the name of the item of its
// spoken line that has the focus.
inline QString spokenIn(const QWidget* window) {
    auto* line =
        window->findChild<QWidget*>(QStringLiteral("spokenLine"), Qt::FindDirectChildrenOnly);
    if (!line)
        return {};
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(line)->focusChild();
    return said ? said->text(QAccessible::Name) : QString();
}

inline StaffView& staffOf(const FrmHuvud& form) {
    return *form.findChild<StaffView*>();
}
// The heights of the ledger lines across note i, top down.
inline std::vector<int> ledgerLinesOf(const FrmHuvud& form, int i) {
    std::vector<int> heights;
    for (const auto& stroke : staffOf(form).ledgerStrokes())
        if (stroke.from.x() == noteLeft(i) - 3)
            heights.push_back(stroke.from.y());
    std::sort(heights.begin(), heights.end());
    return heights;
}

// Answers the note asked, right or wrong, through the round, as an instrument
// with no reaction of its own would.
inline void answerAs(FrmHuvud& form, bool correct) {
    const PitchCode asked = form.currentPitch();
    form.round().answer(correct ? asked : asked + 1);
}
