// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "pitch.h"

class FrmHuvud;

// Answers by typed letters: every key press in the main window's txtNotnamn
// that types a character is one answer, judged and consumed here, so the box
// only ever shows what this writes.
class NoteNameEntry : public QObject {
    Q_OBJECT
public:
    explicit NoteNameEntry(FrmHuvud& main);

    // The answer entry: one typed character.
    void answer(const QString& typed);

signals:
    // An answer typed for the note that asked this pitch.
    void answered(PitchCode asked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrmHuvud& m_main;
};
