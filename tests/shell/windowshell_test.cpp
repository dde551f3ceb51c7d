// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QMouseEvent>
#include <QTest>

#include "driver.h"
#include "motion.h"
#include "shell_fixture.h"

namespace {

// Helpers that drive the shell's sequences tick by tick instead of on real timers, so each test
// controls the timing exactly; slideOut and restore return the tick count from ticksUntilStopped,
// which the tests compare with the 37 ticks a slide takes.
class Shell : public ShellTest {
protected:
    int slideOut() {
        return ticksUntilStopped([this] { return shell.isSlidingOut(); },
                                 [this] { shell.TimerFadeOut_Timer(); });
    }
    int restore() {
        return ticksUntilStopped([this] { return shell.isRestoring(); },
                                 [this] { shell.TimerFadeIn_Timer(); });
    }
    // Ticks of the exit sequence while it is in the given phase.
    int ticksInPhase(WindowShell::ExitPhase phase) {
        int ticks = 0;
        // The cap of 1000 keeps a phase that never ends from hanging the test; such a phase then
        // returns 1000, which fails any expected count such as 19 or 51.
        while (shell.exitPhase() == phase && ticks < 1000) {
            shell.TimerUnload_Timer();
            ++ticks;
        }
        return ticks;
    }
    // Picks the instrument through the options directly, not through the menu commands, so no
    // window opens or closes as a side effect.
    void choose(Instrument instrument) { main.options().chooseInstrument(instrument); }
    void showChordViewer() {
        // The viewer is marked as wanted before it opens, so hide, restore and exit treat it as
        // one of the windows to bring back.
        main.options().setChordViewerWanted(true);
        chords.open(false);
        chords.window()->setWidth(2700);
        // Only opens recorded from here on count, so later checks see just the reopening done by a
        // restore.
        chords.opens.clear();
    }
    FrmHelp* showAbout() {
        // Ticks the About window's opening to its end, so a following hide or exit finds it fully
        // shown.
        entry(main, "mnuHelpAbout")->trigger();
        FrmHelp* help = shell.frmHelp();
        ticksUntilStopped([help] { return help->isOpening(); },
                          [help] { help->TimerLoad_Timer(); });
        return help;
    }
    void hideAndSlideOut() {
        entry(main, "mnuFileHide")->trigger();
        slideOut();
    }
};

}  // namespace

TEST_F(Shell, OpeningTakes32TicksThenOpensThePianoAndMakesANewExercise) {
    // Piano is chosen at the start of every round and the final instrument only after 31 ticks,
    // which shows the instrument is read on the last tick and not when opening starts.
    for (Instrument chosen : {Instrument::Piano, Instrument::Guitar}) {
        choose(Instrument::Piano);
        piano.opens.clear();
        main.setHeight(0);
        main.setTop(6000);
        shell.startOpening();
        // Top is set again after startOpening so that the line the window grows from is at 6000
        // whatever startOpening placed it at.
        main.setTop(6000);
        for (int tick = 1; tick < 32; ++tick)
            shell.TimerLoad_Timer();
        EXPECT_TRUE(shell.isOpening());
        EXPECT_TRUE(piano.opens.empty());

        choose(chosen);  // the user may pick another instrument meanwhile
        // Five answers move the exercise on, so the noteIndex of 0 checked below shows that the
        // last tick starts a new exercise.
        for (int k = 0; k < 5; ++k)
            answerAs(main, true);
        shell.TimerLoad_Timer();
        EXPECT_FALSE(shell.isOpening());
        // The window grows from height 0 to 3840 and its top rises by half of that, 1920, so it
        // opens evenly around the line at 6000.
        EXPECT_EQ(main.Height(), 3840);
        EXPECT_EQ(main.Top(), 6000 - 1920);
        EXPECT_EQ(main.noteIndex(), 0);  // a fresh exercise
        EXPECT_EQ(piano.opens,
                  (chosen == Instrument::Piano ? std::vector<bool>{true} : std::vector<bool>{}));
    }
}

TEST_F(Shell, TheSequencesRunOnTheirOwnTimers) {
    // Here no tick is driven by hand: qWaitFor runs the event loop for up to 5000 ms until the
    // window moves, proving each sequence has its own running timer.
    auto advances = [](const std::function<bool()>& moved) { return QTest::qWaitFor(moved, 5000); };
    shell.TrayIconAdd();
    shell.startOpening();
    EXPECT_TRUE(advances([this] { return main.Height() > 0; }));

    // Full height and the centred left give the hide slide a known starting point that the next
    // check compares against.
    main.setHeight(3840);
    main.setLeft(CentredLeft);
    entry(main, "mnuFileHide")->trigger();
    EXPECT_TRUE(advances([this] { return main.Left() > CentredLeft; }));

    entry(main, "mnuFileExit")->trigger();
    EXPECT_TRUE(advances([this] { return main.Height() < 3840; }));
}

// One combination of windows shown before hiding; what names the test instance once its spaces are
// removed.
struct HideCase {
    const char* what;
    Instrument instrument;
    bool chordViewer;
    bool about;
};

class HideAndRestore : public Shell, public ::testing::WithParamInterface<HideCase> {};

TEST_P(HideAndRestore, ClosesTheOtherWindowsAndBringsBackTheMarkedOnes) {
    const HideCase& c = GetParam();
    const bool withPiano = c.instrument == Instrument::Piano;
    choose(c.instrument);
    if (withPiano)
        piano.open(true);
    // Opens made while setting up must not count toward the one open the restore is expected to
    // make.
    piano.opens.clear();
    if (c.chordViewer)
        showChordViewer();
    FrmHelp* help = c.about ? showAbout() : nullptr;
    shell.TrayIconAdd();

    entry(main, "mnuFileHide")->trigger();
    EXPECT_EQ(piano.closings, withPiano ? 1 : 0);
    EXPECT_EQ(chords.closings, c.chordViewer ? 1 : 0);
    // About closes with its own animation and is then deleted through a deferred delete, so it is
    // gone by the end and the restore does not bring it back.
    if (help) {
        EXPECT_TRUE(help->isClosing());
        ticksUntilStopped([help] { return help->isClosing(); },
                          [help] { help->TimerUnload_Timer(); });
        runDeferredDeletes();
    }
    // The hide entry stays disabled from the start of the hide until the restore's last tick, so a
    // second hide cannot start midway.
    EXPECT_FALSE(entry(main, "mnuFileHide")->isEnabled());
    // The place to return to is recorded when the hide starts, before the slide moves the window.
    EXPECT_EQ(shell.homeLeft(), CentredLeft);

    EXPECT_EQ(slideOut(), 37);
    EXPECT_TRUE(isHidden(main.Left(), main.Width()));
    EXPECT_FALSE(entry(main, "mnuFileHide")->isEnabled());

    emit shell.tray()->activated(QSystemTrayIcon::Trigger);
    int ticks = 0;
    // Each restore tick checks that no companion opens early; they open only once the window is
    // back in place.
    while (shell.isRestoring()) {
        EXPECT_FALSE(entry(main, "mnuFileHide")->isEnabled());
        EXPECT_TRUE(piano.opens.empty());
        EXPECT_TRUE(chords.opens.empty());
        shell.TimerFadeIn_Timer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 37);
    EXPECT_EQ(main.Left(), CentredLeft);
    EXPECT_TRUE(entry(main, "mnuFileHide")->isEnabled());
    EXPECT_EQ(piano.opens, withPiano ? std::vector<bool>{true} : std::vector<bool>{});
    // The piano comes back through open(true) and the chord viewer through open(false), each as it
    // was first opened in setup.
    EXPECT_EQ(chords.opens, c.chordViewer ? std::vector<bool>{false} : std::vector<bool>{});
    EXPECT_EQ(shell.frmHelp(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    WindowCombinations, HideAndRestore,
    ::testing::Values(HideCase{"guitar", Instrument::Guitar, false, false},
                      HideCase{"note names", Instrument::NoteNames, false, false},
                      HideCase{"piano and chord viewer", Instrument::Piano, true, false},
                      HideCase{"guitar and chord viewer", Instrument::Guitar, true, false},
                      HideCase{"piano and About", Instrument::Piano, false, true}),
    [](const auto& info) {
        // gtest instance names may hold only letters, digits and underscores, so the spaces in
        // what are removed.
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

TEST_F(Shell, RestoreLandsOnTheLeftRoundedHalfToEven) {
    choose(Instrument::Guitar);
    shell.TrayIconAdd();
    // Pairs of left before hiding and left after restoring: 4387.5 rounds up to the even 4388,
    // 4386.5 rounds down to the even 4386, 4386.4 rounds to the nearest, 4386, and -1500.5 rounds
    // to the even -1500.
    const double cases[][2] = {{4387.5, 4388}, {4386.5, 4386}, {4386.4, 4386}, {-1500.5, -1500}};
    for (const auto& c : cases) {
        main.setLeft(c[0]);
        hideAndSlideOut();
        EXPECT_EQ(shell.homeLeft(), c[1]) << c[0];
        emit shell.tray()->activated(QSystemTrayIcon::Trigger);
        restore();
        EXPECT_EQ(main.Left(), c[1]) << c[0];
    }
}

TEST_F(Shell, HidingSlidesOffTheLeftEdgeOfTheMainWindowsOwnMonitor) {
    // A second monitor right of the first one, the main window centred on it.
    monitorLeft = 1024 * 15;
    choose(Instrument::Guitar);
    shell.TrayIconAdd();
    main.setLeft(monitorLeft + CentredLeft);
    const QRect shown = main.geometry();
    entry(main, "mnuFileHide")->trigger();
    // As on one monitor, and nothing of it shows on the other one.
    const auto onItsMonitor = [this] {
        // The window either shows no pixels at all or starts at or beyond the second monitor's
        // left edge, so no part of it reaches onto the first monitor.
        return main.geometry().width() == 0 || main.geometry().left() >= 1024;
    };
    const int ticks = ticksUntilStopped([this] { return shell.isSlidingOut(); },
                                        [&] {
                                            shell.TimerFadeOut_Timer();
                                            EXPECT_TRUE(onItsMonitor());
                                        });
    EXPECT_EQ(ticks, 37);
    EXPECT_TRUE(isHidden(main.Left() - monitorLeft, main.Width()));
    // The slide leaves the window just past its own monitor's left edge, less than 1500 beyond its
    // width, and not far away on the other screen.
    EXPECT_GT(main.Left(), monitorLeft - main.Width() - 1500);
    EXPECT_EQ(main.geometry().width(), 0);

    emit shell.tray()->activated(QSystemTrayIcon::Trigger);
    restore();
    EXPECT_EQ(main.Left(), monitorLeft + CentredLeft);
    EXPECT_EQ(main.geometry(), shown);
    // Back on its monitor, it may be dragged across to the other one whole.
    main.setLeft(monitorLeft - 3000);
    EXPECT_EQ(main.geometry().width(), 440);

    // The exit slides it off the same edge.
    main.setLeft(monitorLeft + CentredLeft);
    entry(main, "mnuFileExit")->trigger();
    ticksUntilStopped([this] { return shell.isExiting(); },
                      [&] {
                          shell.TimerUnload_Timer();
                          EXPECT_TRUE(onItsMonitor());
                      });
    EXPECT_EQ(exitCodes, std::vector<int>{0});
    EXPECT_TRUE(isHidden(main.Left() - monitorLeft, main.Width()));
}

TEST_F(Shell, RestoreLandsOnTheDevicePixelItWasHiddenFrom) {
    // At scale 1.5, dragged by the window manager to device pixel 631: no
    // logical place is there (420 is 630, 421 is 631.5).
    Desktop desktop{[] { return Screen768; }, [] { return true; }, [](int) {}};
    int deviceLeft = 631;
    std::vector<int> placed;
    desktop.deviceLeft = [&deviceLeft](KWindow&) { return deviceLeft; };
    desktop.setDeviceLeft = [&placed](KWindow&, int x) { placed.push_back(x); };
    FrmHuvud form([] { return 0.5; });
    WindowShell scaled(form, desktop);
    wireShell(form, scaled);
    // 421 * 15 is logical pixel 421; the comment above gives it as device pixel 631.5, while the
    // desktop reports 631.
    form.setLeft(421 * 15);
    form.show();
    scaled.TrayIconAdd();
    entry(form, "mnuFileHide")->trigger();
    // Changing the device position after the hide shows that the 631 written back below was
    // recorded when the hide started.
    deviceLeft = -700;  // wherever the slide leaves it
    ticksUntilStopped([&scaled] { return scaled.isSlidingOut(); },
                      [&scaled] { scaled.TimerFadeOut_Timer(); });
    emit scaled.tray()->activated(QSystemTrayIcon::Trigger);
    // Nothing is written back to the device position until the restore has finished.
    EXPECT_TRUE(placed.empty());
    ticksUntilStopped([&scaled] { return scaled.isRestoring(); },
                      [&scaled] { scaled.TimerFadeIn_Timer(); });
    EXPECT_EQ(form.Left(), 421 * 15);
    EXPECT_EQ(placed, std::vector<int>{631});
}

TEST_F(Shell, TrayClicksWhileOnScreenHiddenAndComingBack) {
    choose(Instrument::Guitar);
    shell.TrayIconAdd();
    QSystemTrayIcon* tray = shell.tray();
    ASSERT_NE(tray, nullptr);
    // The tooltip shows the program's name and version.
    EXPECT_EQ(tray->toolTip(), QStringLiteral("Klangvik v1.4"));

    // On screen: a left click does nothing, a right click pops up the menu.
    emit tray->activated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(shell.isRestoring());
    EXPECT_FALSE(menuOf(main, "mnuFile")->isVisible());
    emit tray->activated(QSystemTrayIcon::Context);
    EXPECT_TRUE(menuOf(main, "mnuFile")->isVisible());
    menuOf(main, "mnuFile")->hide();

    // Hidden: a right click restores and shows no menu.
    hideAndSlideOut();
    emit tray->activated(QSystemTrayIcon::Context);
    EXPECT_FALSE(menuOf(main, "mnuFile")->isVisible());
    EXPECT_TRUE(shell.isRestoring());

    // One step in, the window counts as on screen again.
    shell.TimerFadeIn_Timer();
    const double left = main.Left();
    emit tray->activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(main.Left(), left);
    emit tray->activated(QSystemTrayIcon::Context);
    EXPECT_TRUE(menuOf(main, "mnuFile")->isVisible());
    EXPECT_FALSE(entry(main, "mnuFileHide")->isEnabled());
    menuOf(main, "mnuFile")->hide();
    // The tick taken above plus the remaining ones make the usual 37.
    EXPECT_EQ(1 + restore(), 37);
}

TEST_F(Shell, DoubleClickWhileHiddenRestoresOnce) {
    choose(Instrument::Guitar);
    shell.TrayIconAdd();
    hideAndSlideOut();
    // Qt reports a double click as a click, then the double click.
    emit shell.tray()->activated(QSystemTrayIcon::Trigger);
    emit shell.tray()->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_EQ(restore(), 37);
    EXPECT_EQ(main.Left(), CentredLeft);
    // A double click on the icon while the window is on screen starts nothing.
    emit shell.tray()->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_FALSE(shell.isRestoring());
}

TEST_F(Shell, TheIconCarriesTheCommandMenuWhereTheNotificationAreaShowsMenus) {
    choose(Instrument::Guitar);
    shell.TrayIconAdd();
    for (const bool showsMenus : {true, false}) {
        // A notification area of the other kind takes the place of the last.
        trayAvailable = false;
        shell.trayIcon().TimerTray_Timer();
        trayShowsMenus = showsMenus;
        trayAvailable = true;
        shell.trayIcon().TimerTray_Timer();
        ASSERT_NE(shell.tray(), nullptr);
        // The File menu is attached to the icon only when the notification area shows menus;
        // otherwise the icon has no context menu.
        EXPECT_EQ(shell.tray()->contextMenu(), showsMenus ? menuOf(main, "mnuFile") : nullptr);

        // Its hide entry hides, and a left click brings the window back.
        entry(main, "mnuFileHide")->trigger();
        EXPECT_TRUE(shell.isSlidingOut()) << showsMenus;
        slideOut();
        emit shell.tray()->activated(QSystemTrayIcon::Trigger);
        EXPECT_EQ(restore(), 37) << showsMenus;
        EXPECT_EQ(main.Left(), CentredLeft);
    }
}

TEST_F(Shell, WithoutANotificationAreaTheWindowCannotHide) {
    trayAvailable = false;
    // Without a notification area no icon is created, and hiding is disabled since there would be
    // no icon to bring the window back.
    shell.TrayIconAdd();
    EXPECT_EQ(shell.tray(), nullptr);
    EXPECT_FALSE(entry(main, "mnuFileHide")->isEnabled());
    entry(main, "mnuFileHide")->trigger();
    EXPECT_FALSE(shell.isSlidingOut());
}

TEST_F(Shell, ExitWithoutChordViewerFoldsSlidesAwayAndEnds) {
    shell.TrayIconAdd();
    piano.open(true);
    entry(main, "mnuFileExit")->trigger();
    // The piano starts its own closing as soon as exit is chosen, while the main window goes into
    // Fold.
    EXPECT_EQ(piano.closings, 1);
    EXPECT_TRUE(shell.isExiting());
    EXPECT_EQ(shell.exitPhase(), WindowShell::ExitPhase::Fold);

    EXPECT_EQ(ticksInPhase(WindowShell::ExitPhase::Fold), 19);
    EXPECT_EQ(main.Height(), 45);
    EXPECT_EQ(main.Top(), 4320 + 1900);

    EXPECT_EQ(ticksInPhase(WindowShell::ExitPhase::SlideAway), 51);
    EXPECT_TRUE(isHidden(main.Left(), main.Width()));
    // The tray icon stays through the whole slide, and the exit code comes only on the tick after
    // it.
    EXPECT_NE(shell.tray(), nullptr);
    EXPECT_TRUE(exitCodes.empty());

    shell.TimerUnload_Timer();
    EXPECT_FALSE(shell.isExiting());
    EXPECT_EQ(shell.tray(), nullptr);
    EXPECT_EQ(exitCodes, std::vector<int>{0});
}

TEST_F(Shell, ExitShrinksAnOpenChordViewerFirst) {
    showChordViewer();
    entry(main, "mnuFileExit")->trigger();
    EXPECT_EQ(shell.exitPhase(), WindowShell::ExitPhase::ShrinkCompanions);
    // During ShrinkCompanions the shell steps the viewer itself, one closing step per tick, while
    // the main window keeps its full 3840 height.
    EXPECT_EQ(chords.closings, 0);  // its own closing is not started

    int ticks = 0;
    while (shell.exitPhase() == WindowShell::ExitPhase::ShrinkCompanions) {
        shell.TimerUnload_Timer();
        ++ticks;
        EXPECT_EQ(main.Height(), 3840);
        EXPECT_EQ(chords.closingSteps, ticks);
    }
    EXPECT_EQ(ticks, chords.stepsToClose);
    EXPECT_EQ(chords.window(), nullptr);

    shell.TimerUnload_Timer();
    // The first tick after the viewer is gone starts the fold, which takes 200 off the height,
    // from 3840 to 3640.
    EXPECT_EQ(main.Height(), 3640);
}

TEST_F(Shell, ExitWithTheViewerMarkedButClosedFoldsOnTheFirstTick) {
    main.options().setChordViewerWanted(true);
    entry(main, "mnuFileExit")->trigger();
    // A viewer that is wanted but not open costs no ShrinkCompanions tick: the first tick folds at
    // once.
    shell.TimerUnload_Timer();
    EXPECT_EQ(main.Height(), 3640);
    EXPECT_EQ(shell.exitPhase(), WindowShell::ExitPhase::Fold);
    EXPECT_EQ(chords.closingSteps, 0);
}

TEST_F(Shell, ExitClosesOnlyTheWindowsThatAreShown) {
    choose(Instrument::Guitar);
    entry(main, "mnuFileExit")->trigger();
    // With the guitar chosen the piano is not shown, so exit does not close it, and no About
    // window is created.
    EXPECT_EQ(piano.closings, 0);
    EXPECT_EQ(shell.frmHelp(), nullptr);

    FrmHelp* help = showAbout();
    entry(main, "mnuFileExit")->trigger();
    EXPECT_TRUE(help->isClosing());
}

TEST_F(Shell, ExitChosenDuringASlideEnds) {
    choose(Instrument::Guitar);
    for (const bool duringRestore : {false, true}) {
        exitCodes.clear();
        main.setLeft(CentredLeft);
        main.setHeight(3840);
        // The previous round's exit removed the tray icon, so it is added again before hiding.
        shell.TrayIconAdd();  // the last exit removed the icon
        entry(main, "mnuFileHide")->trigger();
        ASSERT_TRUE(shell.isSlidingOut()) << duringRestore;
        for (int tick = 0; tick < 3; ++tick)
            shell.TimerFadeOut_Timer();
        if (duringRestore) {
            slideOut();
            emit shell.tray()->activated(QSystemTrayIcon::Trigger);
            for (int tick = 0; tick < 12; ++tick)
                shell.TimerFadeIn_Timer();
        }
        entry(main, "mnuFileExit")->trigger();
        // The slide's own timer ticks beside the exit's.
        for (int tick = 0; tick < 1000 && shell.isExiting(); ++tick) {
            if (shell.isSlidingOut())
                shell.TimerFadeOut_Timer();
            if (shell.isRestoring())
                shell.TimerFadeIn_Timer();
            shell.TimerUnload_Timer();
        }
        // Exit chosen during a slide out after 3 ticks, or during a restore after 12 ticks, still
        // ends exactly once, with code 0.
        EXPECT_EQ(exitCodes, std::vector<int>{0}) << duringRestore;
    }
}

TEST_F(Shell, AnyButtonOnTheTitleDragsTheMainWindow) {
    main.setLeft(300 * 15);
    main.setTop(200 * 15);
    const QPoint grab = pictureOf(main, "picTitle")->mapToGlobal(QPoint(10, 5));
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        const QPoint start = main.pos();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 5), QPointF(grab), button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(pictureOf(main, "picTitle"), &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 25), QPointF(grab + QPoint(30, 20)),
                         Qt::NoButton, button, Qt::NoModifier);
        QCoreApplication::sendEvent(pictureOf(main, "picTitle"), &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(40, 25),
                            QPointF(grab + QPoint(30, 20)), button, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pictureOf(main, "picTitle"), &release);
        // The window moves by the same 30,20 that the cursor moved in global coordinates,
        // whichever button holds the drag.
        EXPECT_EQ(main.pos(), start + QPoint(30, 20));
    }
}

TEST_F(Shell, HiddenWhileOpeningTheWindowComesBackWhole) {
    shell.TrayIconAdd();
    choose(Instrument::Piano);
    shell.startOpening();
    main.setLeft(CentredLeft);
    for (int tick = 0; tick < 10; ++tick)
        shell.TimerLoad_Timer();
    const double top = main.Top();
    // Hiding at tick 10 ends the opening at once: the window takes its full 3840 height and its
    // top rises by 22 * 60 at a stroke.
    entry(main, "mnuFileHide")->trigger();
    EXPECT_FALSE(shell.isOpening());
    EXPECT_EQ(main.Height(), 3840);
    EXPECT_EQ(main.Top(), top - 22 * 60);
    slideOut();
    // The piano that the opening would have shown opens only after the restore has finished.
    EXPECT_TRUE(piano.opens.empty());  // nothing opens on an empty screen
    emit shell.tray()->activated(QSystemTrayIcon::Trigger);
    restore();
    EXPECT_EQ(main.Left(), CentredLeft);
    EXPECT_EQ(piano.opens, std::vector<bool>{true});
}

TEST_F(Shell, ExitWhileOpeningRunsFromWhereTheWindowStands) {
    choose(Instrument::Piano);
    shell.startOpening();
    for (int tick = 0; tick < 3; ++tick)
        shell.TimerLoad_Timer();
    // After three ticks the opening has reached a height of 360, and the exit runs on from there.
    ASSERT_EQ(main.Height(), 360);
    entry(main, "mnuFileExit")->trigger();
    EXPECT_FALSE(shell.isOpening());
    double height = main.Height();
    for (int tick = 0; tick < 1000 && shell.isExiting(); ++tick) {
        shell.TimerUnload_Timer();
        // The height never grows during the exit, so the exit does not continue the opening.
        EXPECT_LE(main.Height(), height);
        height = main.Height();
    }
    EXPECT_EQ(exitCodes, std::vector<int>{0});
    EXPECT_TRUE(piano.opens.empty());
}

TEST_F(Shell, ATrayHostThatGoesBringsAHiddenWindowBack) {
    shell.TrayIconAdd();
    hideAndSlideOut();
    // When the tray host goes while the window is hidden, the icon is removed and the window
    // slides back in the usual 37 ticks, since nothing else could bring it back.
    trayAvailable = false;
    shell.trayIcon().TimerTray_Timer();
    EXPECT_EQ(shell.tray(), nullptr);
    EXPECT_EQ(restore(), 37);
    EXPECT_EQ(main.Left(), CentredLeft);

    // Refused while there is no host; possible again once one comes.
    menuOf(main, "mnuFile")->popup(QPoint(0, 0));
    EXPECT_FALSE(entry(main, "mnuFileHide")->isEnabled());
    menuOf(main, "mnuFile")->hide();
    trayAvailable = true;
    shell.trayIcon().TimerTray_Timer();
    ASSERT_NE(shell.tray(), nullptr);
    menuOf(main, "mnuFile")->popup(QPoint(0, 0));
    EXPECT_TRUE(entry(main, "mnuFileHide")->isEnabled());
    menuOf(main, "mnuFile")->hide();
}

TEST_F(Shell, AnAddedCompanionGoesAndComesBackWithTheMainWindowWhileWanted) {
    FakeCompanion statistics{{300, 200}};
    bool wanted = true;
    // A companion added with a wanted rule is closed at hide and reopened at restore only while
    // the rule returns true when the hide starts.
    shell.addCompanion(statistics, {.wanted = [&wanted] { return wanted; }});
    choose(Instrument::Guitar);
    shell.TrayIconAdd();
    for (const bool shown : {true, false}) {
        wanted = shown;
        statistics.opens.clear();
        statistics.closings = 0;
        hideAndSlideOut();
        EXPECT_EQ(statistics.closings, shown ? 1 : 0);
        emit shell.tray()->activated(QSystemTrayIcon::Trigger);
        restore();
        EXPECT_EQ(statistics.opens, shown ? std::vector<bool>{true} : std::vector<bool>{});
    }
    // The exit closes it while it is on the screen.
    statistics.open(true);
    statistics.closings = 0;
    // Exit closes this open companion once, whether or not the rule still wants it.
    entry(main, "mnuFileExit")->trigger();
    EXPECT_EQ(statistics.closings, 1);
}
