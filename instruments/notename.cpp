// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notename.h"

#include <QCoreApplication>
#include <QList>
#include <Qt>

// Return and Enter both give the same carriage return, so either Enter key makes one answer, and
// Escape and Backspace get fixed control characters. Tab, Backtab and Delete give nullopt even
// when Qt supplies text for them, so NoteNameEntry's filter passes them on and Tab can still move
// the focus.
std::optional<QString> typedCharacter(int key, const QString& text) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QStringLiteral("\r");
        case Qt::Key_Escape:
            return QStringLiteral("\x1b");
        case Qt::Key_Backspace:
            return QStringLiteral("\b");
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return std::nullopt;
        default:
            // An empty text means the key typed nothing. Any other text is passed on whole, even
            // if it holds more than one character; shownCharacter then takes only its first.
            if (text.isEmpty())
                return std::nullopt;
            return text;
    }
}

// Only the first code point counts. A high surrogate with nothing after it is taken as a code unit
// alone, and it fails isPrint below.
QString shownCharacter(const QString& typed) {
    if (typed.isEmpty())
        return {};
    // The first character, a surrogate pair taken whole.
    const char32_t c = typed.at(0).isHighSurrogate() && typed.size() > 1
                           ? QChar::surrogateToUcs4(typed.at(0), typed.at(1))
                           : typed.at(0).unicode();
    // The carriage return, escape and backspace from typedCharacter stop here, so the box shows
    // nothing for them.
    if (!QChar::isPrint(c))
        return {};
    const QString character = QString::fromUcs4(&c, 1);
    // Upper-casing can lengthen a character: "ß" becomes "SS", two code points, so the lower form
    // is kept. "a" becomes "A", one code point, which is shown.
    const QString upper = character.toUpper();
    return upper.toUcs4().size() == 1 ? upper : character;
}

// After a miss, the letter comes from the written note's step through codeOfStep. Both captions
// are translated in the NoteNames context.
QString noteNameCaption(const Verdict& verdict) {
    // The program itself always says B.
    return verdict.correct ? QCoreApplication::translate("NoteNames", "Rätt svarat")
                           : QCoreApplication::translate("NoteNames", "Fel svarat, rätt svar är %1")
                                 .arg(NoteLetter(codeOfStep(verdict.written.step)));
}
