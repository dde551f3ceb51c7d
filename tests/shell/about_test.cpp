// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QMouseEvent>
#include <QTest>

#include "driver.h"
#include "shell_fixture.h"

namespace {

// open() returns whatever the shell holds after the menu entry fires. The helpers drive the timer
// slots directly instead of waiting on real timers. typeAll and closeFully return how many ticks
// the phase took.
class AboutWindow : public ShellTest {
protected:
    FrmHelp* open() {
        entry(main, "mnuHelpAbout")->trigger();
        return shell.frmHelp();
    }
    FrmHelp* openFully() {
        FrmHelp* help = open();
        ticksUntilStopped([help] { return help->isOpening(); },
                          [help] { help->TimerLoad_Timer(); });
        return help;
    }
    static int typeAll(FrmHelp* help) {
        return ticksUntilStopped([help] { return help->isTyping(); },
                                 [help] { help->Timer2_Timer(); });
    }
    static int closeFully(FrmHelp* help) {
        return ticksUntilStopped([help] { return help->isClosing(); },
                                 [help] { help->TimerUnload_Timer(); });
    }
    // A real mouse click goes through Qt's event handling, so OK behaves here as it does for a
    // user.
    static void clickOK(FrmHelp* help) { QTest::mouseClick(help->OK, Qt::LeftButton); }
};

}  // namespace

// It grows from 0 to 3000 in 25 ticks, which is 120 per tick. Top moves up by half of that growth,
// 1500 in all, so the window opens about its centre. Typing waits until the opening is over.
TEST_F(AboutWindow, OpensCentredIn25TicksAndOnlyThenTypes) {
    FrmHelp* help = open();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->Height(), 0);
    EXPECT_TRUE(help->isOpening());
    const double startTop = help->Top();

    int ticks = 0;
    while (help->isOpening()) {
        EXPECT_FALSE(help->isTyping());
        help->TimerLoad_Timer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 25);
    EXPECT_EQ(help->Height(), 3000);
    EXPECT_EQ(help->Top(), startTop - 1500);
    EXPECT_TRUE(help->isTyping());
    EXPECT_EQ(help->Label1->text(), QString());

    // The offscreen screen is 800 x 800 px: the open window stands in its middle.
    const QRect screen = main.screen()->geometry();
    EXPECT_EQ(help->geometry().center(), screen.center());
    EXPECT_EQ(help->palette().color(QPalette::Window), QColor(48, 96, 224));
    EXPECT_EQ(help->client()->size(), QSize(326, 196));
}

// fullText ends in CR LF, so splitting it gives nine lines plus an empty tenth part.
TEST_F(AboutWindow, TypesTheHeadingAndCreditsOneCharacterATick) {
    FrmHelp* help = openFully();
    const QString text = help->fullText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Om Klangvik 1.4\r\n\r\n")));
    EXPECT_EQ(text.count(QStringLiteral("Om Klangvik")), 1);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 10);  // nine lines, each ending in CR LF
    for (int line : {2, 3, 4}) {
        EXPECT_TRUE(lines[line].contains(QStringLiteral(" - "))) << line;
        EXPECT_TRUE(lines[line].endsWith(QStringLiteral("Klangvik-teamet"))) << line;
    }
    for (int line : {1, 5, 6, 7, 9})
        EXPECT_TRUE(lines[line].isEmpty()) << line;
    EXPECT_TRUE(lines[8].startsWith(QStringLiteral("©"))) << lines[8].toStdString();

    // CR and LF take a tick each: "Om Klangvik 1.4" then CR.
    for (int tick = 0; tick < 16; ++tick)
        help->Timer2_Timer();
    EXPECT_EQ(help->Label1->text(), QStringLiteral("Om Klangvik 1.4\r"));
    help->Timer2_Timer();
    EXPECT_EQ(help->Label1->text(), QStringLiteral("Om Klangvik 1.4\r\n"));

    // 17 ticks already typed plus the rest equals the text length, which means one character per
    // tick all the way.
    EXPECT_EQ(17 + typeAll(help), text.size());
    EXPECT_EQ(help->Label1->text(), text);
    EXPECT_TRUE(help->isPulsing());
    EXPECT_FALSE(help->lblReg[0]->text().isEmpty());
    EXPECT_FALSE(help->lblReg[1]->text().isEmpty());
}

// The angle advances before the ends are placed, so the first tick draws at 4 degrees. Ten ticks
// bring it to 40. The angle is read from the shell, not from the window, so after a full close and
// a new window it resumes at 44.
TEST_F(AboutWindow, LineStartsAtTheCentreAndContinuesAcrossOpenings) {
    FrmHelp* help = openFully();
    typeAll(help);
    EXPECT_LT(help->Line1->from().x(), 0);  // outside until it moves

    help->timerLine_Timer();
    EXPECT_EQ(shell.aboutLineAngle(), 4);
    // 163 is half of the 326-wide client area, and 6.98 is 100 times sin 4°. 169.98 rounds to 170
    // and 156.02 to 156.
    EXPECT_EQ(help->Line1->from(), QPoint(170, 124));  // 163 + 6.98
    EXPECT_EQ(help->Line1->to(), QPoint(156, 124));    // 163 - 6.98
    for (int tick = 0; tick < 9; ++tick)
        help->timerLine_Timer();
    EXPECT_EQ(shell.aboutLineAngle(), 40);

    clickOK(help);
    closeFully(help);
    runDeferredDeletes();
    EXPECT_EQ(shell.frmHelp(), nullptr);

    help = openFully();
    typeAll(help);
    help->timerLine_Timer();
    EXPECT_EQ(shell.aboutLineAngle(), 44);
}

// OK comes after 5 characters have been typed. Folding takes 25 ticks, and Top stays where it was
// while the window shrinks. Typing runs on every tick except the last, the one that ends the fold,
// which gives 5 + 24 characters.
TEST_F(AboutWindow, OKWhileTypingFoldsIn25TicksAsTheTypingGoesOn) {
    FrmHelp* help = openFully();
    for (int tick = 0; tick < 5; ++tick)
        help->Timer2_Timer();
    const double top = help->Top();
    clickOK(help);
    EXPECT_TRUE(help->isClosing());

    int ticks = 0;
    while (help->isClosing()) {
        help->TimerUnload_Timer();
        if (help->isClosing())
            help->Timer2_Timer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 25);
    EXPECT_EQ(help->Height(), 0);
    EXPECT_EQ(help->Top(), top);
    EXPECT_EQ(help->Label1->text().size(), 5 + 24);
    EXPECT_FALSE(help->isVisible());
    EXPECT_FALSE(help->isTyping());
}

// Nine opening ticks give 9 × 120 = 1080. The first unload tick stops the growth and takes off
// 120, giving 960. Eight more ticks reach 120 and then 0, so 9 closing ticks in all, and no
// character was ever typed.
TEST_F(AboutWindow, CloseWhileGrowingStopsTheGrowthAtOnce) {
    FrmHelp* help = open();
    for (int tick = 0; tick < 9; ++tick)
        help->TimerLoad_Timer();
    ASSERT_EQ(help->Height(), 1080);
    clickOK(help);
    help->TimerUnload_Timer();
    EXPECT_FALSE(help->isOpening());
    EXPECT_EQ(help->Height(), 960);
    EXPECT_EQ(1 + closeFully(help), 9);
    EXPECT_FALSE(help->isTyping());
    EXPECT_EQ(help->Label1->text(), QString());
}

// Each phase is reached in order on the same window, and after each one an open request must leave
// the same window with its height and typed text untouched.
TEST_F(AboutWindow, OpenRequestDoesNothingWhileTheWindowIsShown) {
    FrmHelp* help = open();
    for (int tick = 0; tick < 10; ++tick)
        help->TimerLoad_Timer();
    const std::function<void()> phases[] = {
        [] {},  // growing
        [&] {
            ticksUntilStopped([help] { return help->isOpening(); },
                              [help] { help->TimerLoad_Timer(); });
        },
        [&] { help->Timer2_Timer(); },  // typing
        [&] {                           // shrinking
            clickOK(help);
            help->TimerUnload_Timer();
        },
    };
    for (const auto& phase : phases) {
        phase();
        const double height = help->Height();
        const QString typed = help->Label1->text();
        entry(main, "mnuHelpAbout")->trigger();
        EXPECT_EQ(shell.frmHelp(), help);
        EXPECT_EQ(help->Height(), height);
        EXPECT_EQ(help->Label1->text(), typed);
    }

    // A QPointer turns null when the widget is deleted, which shows the window was destroyed and
    // not merely hidden. The next open therefore starts from height 0 with no text.
    const QPointer<FrmHelp> closed = help;
    closeFully(help);
    runDeferredDeletes();
    EXPECT_TRUE(closed.isNull());  // unloaded with all its state
    entry(main, "mnuHelpAbout")->trigger();
    ASSERT_NE(shell.frmHelp(), nullptr);
    EXPECT_TRUE(shell.frmHelp()->isVisible());
    EXPECT_EQ(shell.frmHelp()->Height(), 0);
    EXPECT_EQ(shell.frmHelp()->Label1->text(), QString());
}

TEST_F(AboutWindow, TheSwedishTextsFitInTheDesignedFonts) {
    FrmHelp* help = open();
    EXPECT_EQ(help->Label1->font().pointSizeF(), 8.25);
    for (QLabel* label : help->lblReg)
        EXPECT_EQ(label->font().pointSizeF(), 6.75) << label->text().toStdString();
}

// Every key gets a freshly opened window, because the previous one has been closed and deleted.
TEST_F(AboutWindow, EscapeEnterAndSpaceCloseItAsOKDoes) {
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        FrmHelp* help = openFully();
        QTest::keyClick(help, Qt::Key(key));
        EXPECT_TRUE(help->isClosing()) << key;
        closeFully(help);
        runDeferredDeletes();
        EXPECT_EQ(shell.frmHelp(), nullptr) << key;
    }
}

// A screen reader reads the whole text from the first frame on, as one line,
// while the typing only draws it; the keys are with OK.
TEST_F(AboutWindow, TheWholeTextIsReadFromTheStartAndOKHasTheKeys) {
    // The accessible name joins the lines with ". " and contains no CR or LF. It already holds the
    // whole text before any typing, and it stays the same on every typing tick.
    FrmHelp* help = open();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(help)->role(), QAccessible::Dialog);
    EXPECT_EQ(help->focusWidget(), help->OK);
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(help->Label1);
    const QString read = text->text(QAccessible::Name);
    EXPECT_TRUE(read.startsWith(QStringLiteral("Om Klangvik 1.4. Programmering - ")))
        << read.toStdString();
    EXPECT_TRUE(read.endsWith(QStringLiteral(". © 2026 Klangvik-teamet"))) << read.toStdString();
    EXPECT_FALSE(read.contains(QLatin1Char('\r')) || read.contains(QLatin1Char('\n')));

    ticksUntilStopped([help] { return help->isOpening(); }, [help] { help->TimerLoad_Timer(); });
    for (int tick = 0; tick < 20; ++tick) {
        help->Timer2_Timer();
        EXPECT_EQ(text->text(QAccessible::Name), read) << tick;
    }
    typeAll(help);
    EXPECT_EQ(text->text(QAccessible::Name), read);
}
