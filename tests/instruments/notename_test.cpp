// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>

#include "driver.h"
#include "instruments_fixture.h"
#include "recorders.h"

namespace {

// Each test starts with the note-name instrument chosen through its menu entry, so the box the
// tests type into is the one that judges answers.
class NoteNames : public InstrumentsTest {
protected:
    NoteNames() { entry(form, "mnuFileInsNotnamn")->trigger(); }

    // Sends one press and release with the given text straight to the note-name box, so a test can
    // pair any key code with any text, including an empty text or a control character.
    void type(Qt::Key key, const QString& text) {
        QTest::sendKeyEvent(QTest::Click, noteNameBoxOf(form), key, text, Qt::NoModifier);
    }
};

const QString Prompt = QStringLiteral("Tryck på den bokstav som motsvarar rätt ton");
const QString Right = QStringLiteral("Rätt svarat");
// For example, wrong("D") gives the caption a miss shows when D was asked: the letter follows the
// fixed text directly.
QString wrong(const char* letter) {
    return QStringLiteral("Fel svarat, rätt svar är ") + letter;
}

}  // namespace

// Every case asks a single note, and each typed key counts as one answer, so the note index is 1
// even when nothing is shown. Code 20 (B4) takes both H and B as right, and 13 takes B.
TEST_F(NoteNames, EveryCharacterIsOneJudgedAnswer) {
    struct Case {
        PitchCode asked;
        Qt::Key key;
        QString text;
        QString shown;
        bool correct;
        QString caption;
    };
    const Case cases[] = {
        {14, Qt::Key_C, "c", "C", true, Right},
        {14, Qt::Key_C, "C", "C", true, Right},
        {15, Qt::Key_C, "c", "C", false, wrong("D")},
        {20, Qt::Key_H, "h", "H", true, Right},  // H is the other name of B
        {20, Qt::Key_H, "H", "H", true, Right},
        {20, Qt::Key_B, "b", "B", true, Right},
        {13, Qt::Key_B, "B", "B", true, Right},
        {19, Qt::Key_H, "h", "H", false, wrong("A")},
        {20, Qt::Key_A, "a", "A", false, wrong("B")},  // never "H"
        {17, Qt::Key_Aring, "å", "Å", false, wrong("F")},
        {17, Qt::Key_Adiaeresis, "ä", "Ä", false, wrong("F")},
        {17, Qt::Key_Odiaeresis, "ö", "Ö", false, wrong("F")},
        {3, Qt::Key_4, "4", "4", false, wrong("F")},
        {30, Qt::Key_Space, " ", " ", false, wrong("E")},
        {30, Qt::Key_Period, ".", ".", false, wrong("E")},
        {30, Qt::Key_Return, "\r", "", false, wrong("E")},
        {30, Qt::Key_Enter, "\r", "", false, wrong("E")},
        {30, Qt::Key_Escape, "\x1b", "", false, wrong("E")},
        {30, Qt::Key_Backspace, "\b", "", false, wrong("E")},
        // Where the platform gives these keys no text, they still type. Control
        // characters count as answers but show nothing: they have no glyph.
        {30, Qt::Key_Return, "", "", false, wrong("E")},
        {30, Qt::Key_Escape, "", "", false, wrong("E")},
        {30, Qt::Key_Backspace, "", "", false, wrong("E")},
        // The box holds one character: ß has no one-character upper case.
        {30, Qt::Key_ssharp, u"ß"_qs, u"ß"_qs, false, wrong("E")},
        {30, Qt::Key_A, "\x01", "", false, wrong("E")},  // Ctrl+A
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.isEmpty() ? QString::number(c.key).toStdString()
                                      : c.text.toStdString());
        // A new exercise per case resets the count. Without it the note index and error count
        // would carry on from the previous case.
        form.NewExercise();
        ask({c.asked});
        type(c.key, c.text);
        EXPECT_EQ(noteNameBoxOf(form)->text(), c.shown);
        EXPECT_EQ(captionOf(form)->text(), c.caption);
        // The caption must be resized to its new text after each verdict; a stale size from the
        // longer or shorter caption fails here.
        EXPECT_EQ(captionOf(form)->size(), captionOf(form)->sizeHint());
        EXPECT_EQ(noteOf(form, 0)->fillColor(), c.correct ? Green : Red);
        EXPECT_EQ(form.errorCount(), c.correct ? 0 : 1);
        EXPECT_EQ(form.noteIndex(), 1);
    }
}

// Unlike Return, Escape and Backspace, which answer even with empty text, these keys answer
// nothing. This holds even when Delete and Tab bring a control character as text.
TEST_F(NoteNames, KeysThatTypeNothingAreNoAnswer) {
    const Qt::Key keys[] = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Left,
                            Qt::Key_F5,    Qt::Key_Delete,  Qt::Key_Tab};
    for (Qt::Key key : keys) {
        const QString text = key == Qt::Key_Delete ? "\x7f" : key == Qt::Key_Tab ? "\t" : "";
        type(key, text);
    }
    EXPECT_EQ(form.noteIndex(), 0);
    EXPECT_EQ(form.errorCount(), 0);
    EXPECT_EQ(noteNameBoxOf(form)->text(), "");
    EXPECT_EQ(captionOf(form)->text(), Prompt);
}

// The three keys answer notes 14, 15 and 16 in turn. c is right for C and A is wrong for D, which
// makes one error. A press of e with no release is still an answer and is right for E, so the
// index ends at 3.
TEST_F(NoteNames, QuickKeysAnswerConsecutiveNotesAndTheBoxKeepsTheLast) {
    ask({14, 15, 16});
    QTest::keyClick(noteNameBoxOf(form), 'c');
    QTest::keyClick(noteNameBoxOf(form), 'A');  // upper case through QTest needs the char overload
    // A key held down answers once for every repeat.
    QTest::sendKeyEvent(QTest::Press, noteNameBoxOf(form), Qt::Key_E, QStringLiteral("e"),
                        Qt::NoModifier);
    EXPECT_EQ(noteNameBoxOf(form)->text(), "E");
    EXPECT_EQ(form.noteIndex(), 3);
    EXPECT_EQ(form.errorCount(), 1);
    EXPECT_EQ(noteOf(form, 0)->fillColor(), Green);
    EXPECT_EQ(noteOf(form, 1)->fillColor(), Red);
    EXPECT_EQ(noteOf(form, 2)->fillColor(), Green);
}

// The sixteenth answer ends the exercise. Against codes 14 to 29 (C D E F G A B C D E F G A B C
// D), the H answers the second B rightly and the final A misses D, giving 15/16.
TEST_F(NoteNames, TheSixteenthKeyShowsItsVerdictUnderTheResultThenThePrompt) {
    ask({14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29});
    MessageBoxRecorder boxes;
    QString captionUnderBox, boxUnderBox;
    // The handler runs while the result box is up. It records the caption and box text at that
    // moment, before the form turns back to the prompt.
    setMessageBoxHandler(
        [&](QWidget* parent, const QString& title, const QString& text, MessageIcon icon) {
            boxes.boxes.push_back({parent, title, text, icon});
            captionUnderBox = captionOf(form)->text();
            boxUnderBox = noteNameBoxOf(form)->text();
        });
    const char* typed = "CDEFGABCDEFGAHCA";  // the last one wrong: D is asked
    for (const char* key = typed; *key; ++key)
        QTest::keyClick(noteNameBoxOf(form), *key);

    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Resultat");
    EXPECT_EQ(boxes.boxes[0].text, "15/16");
    EXPECT_EQ(captionUnderBox, wrong("D"));
    EXPECT_EQ(boxUnderBox, "A");
    EXPECT_EQ(captionOf(form)->text(), Prompt);
    EXPECT_EQ(captionOf(form)->size(), captionOf(form)->sizeHint());
    // After the result, the box is emptied and both counts start again from zero.
    EXPECT_EQ(noteNameBoxOf(form)->text(), "");
    EXPECT_EQ(form.noteIndex(), 0);
    EXPECT_EQ(form.errorCount(), 0);
}
