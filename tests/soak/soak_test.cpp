// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole program, wired as at startup, driven for a long time by its menu
// commands, real clicks and key presses, and its timer ticks: every window
// opened and closed hundreds of times, thousands of exercises answered with
// each instrument. Whatever a cycle leaks piles up: LeakSanitizer reports it
// in the asan build, and everywhere else the resident memory may not grow by a
// megabyte between the 100th cycle and the last.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QPixmapCache>
#include <QTest>
#include <functional>
#include <map>
#include <random>

#include "chordviewer.h"
#include "companionrules.h"
#include "driver.h"
#include "fretboard.h"
#include "frmhuvud.h"
#include "instruments.h"
#include "keyboard.h"
#include "messagebox.h"
#include "windowshell.h"
#include "wiring.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer keeps freed memory in quarantine: resident memory says
// nothing there, and LeakSanitizer does the checking.
constexpr bool ResidentMemoryCounts = false;
#else
constexpr bool ResidentMemoryCounts = true;
#endif

constexpr long MaxGrowth = 1024 * 1024;
constexpr int SteadyFromCycle = 100;

long residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * sysconf(_SC_PAGESIZE) : 0;
}

class Soak : public ::testing::Test {
protected:
    std::minstd_rand rng{2024};  // the notes, the same in every run
    qint64 now = 0;              // ms, the piano blink's clock
    FrmHuvud main{[this] { return double(rng() - rng.min()) / (rng.max() - rng.min() + 1.0); }};
    Instruments instruments{main, [this] { return now; }};
    ChordViewer chords{main};
    WindowShell shell{
        main, Desktop{[] { return 768.0 * TwipsPerPixel; }, [] { return true; }, [](int) {}}};
    std::map<QString, int> results;  // result box texts and how often each came
    MessageBoxHandler previousBoxes;

    Soak() {
        shell.addCompanion(instruments.piano(), keyboardRule(main.options()));
        shell.addCompanion(chords, chordViewerRule(main.options()));
        wireInstruments(main, instruments);
        wireChordViewer(main, chords);
        wireShell(main, shell);
        // Qt's style caches its pictures under each new window's palette, up
        // to 10 MB, and drops them only on a timer: without the cache, what
        // grows is what the program keeps.
        QPixmapCache::setCacheLimit(0);
        previousBoxes = setMessageBoxHandler([this](QWidget*, const QString&, const QString& text,
                                                    MessageIcon) { ++results[text]; });
        // The startup of the program: the main window opens from a line
        // across the middle of the screen, then the piano opens.
        shell.startOpening();
        shell.TrayIconAdd();
        chords.checkChordFileAtStartup();
        main.NewExercise();
        main.show();
        settle();
    }
    ~Soak() override { setMessageBoxHandler(previousBoxes); }

    FrmKlavier* piano() { return instruments.piano().frmKlavier(); }

    // Ticks every running opening, closing and sliding until all have ended,
    // as the event loop would; then the windows paint and closed ones go.
    void settle() {
        for (int round = 0; round < 1000; ++round) {
            bool ticked = false;
            const auto tick = [&ticked](bool running, const std::function<void()>& step) {
                if (running) {
                    step();
                    ticked = true;
                }
            };
            tick(shell.isOpening(), [this] { shell.TimerLoad_Timer(); });
            tick(shell.isSlidingOut(), [this] { shell.TimerFadeOut_Timer(); });
            tick(shell.isRestoring(), [this] { shell.TimerFadeIn_Timer(); });
            for (CompanionFrame* companion : {instruments.piano().window(), chords.window()}) {
                if (!companion)
                    continue;
                tick(companion->isOpening(), [companion] { companion->TimerLoad_Timer(); });
                tick(companion->isClosing(), [companion] { companion->TimerUnload_Timer(); });
            }
            if (FrmHelp* help = shell.frmHelp()) {
                tick(help->isOpening(), [help] { help->TimerLoad_Timer(); });
                tick(help->isClosing(), [help] { help->TimerUnload_Timer(); });
            }
            if (!ticked)
                break;
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs the cycles, lets the windows paint after each, and compares the
    // resident memory after the 100th cycle with that after the last.
    void soak(int cycles, const std::function<void()>& cycle) {
        long steady = 0, last = 0;
        for (int n = 1; n <= cycles; ++n) {
            cycle();
            QCoreApplication::processEvents();
            if (n == SteadyFromCycle || n == cycles) {
                // Freed memory that the allocator still holds is no leak.
                malloc_trim(0);
                (n == SteadyFromCycle ? steady : last) = residentBytes();
            }
            if (HasFatalFailure())
                return;
        }
        if (!ResidentMemoryCounts)
            return;
        const long grown = last - steady;
        std::printf("resident memory after cycle %d: %.2f MB; after cycle %d: %.2f MB\n",
                    SteadyFromCycle, steady / 1048576.0, cycles, last / 1048576.0);
        EXPECT_LT(grown, MaxGrowth) << "grew by " << grown << " bytes";
    }

    // A point over each pitch on the neck picture that is shown, found by the
    // neck's own hit test.
    QPoint neckPointFor(PitchCode code) {
        const int picture = neckOf(main, 0)->isVisible() ? 0 : 1;
        auto& points = m_neckPoints[picture];
        if (points.empty()) {
            for (int x = 0; x < NeckPictureSize.width(); ++x) {
                for (int y = 0; y < NeckPictureSize.height(); ++y) {
                    if (const auto at = fretPositionAt(neckPoint(QPointF(x, y), picture)))
                        points.try_emplace(FretPitch[at->fret][at->string - 1], QPoint(x, y));
                }
            }
        }
        return points.at(code);
    }

    // One answer to the note being asked, right or wrong, the way a user gives it.
    void answer(Instrument instrument, bool right) {
        const PitchCode asked = main.currentPitch();
        switch (instrument) {
            case Instrument::Piano: {
                const PitchCode wrong = asked == 3 ? 4 : 3;
                const auto key = keyOfPitch(right ? asked : wrong);
                FrmKlavier* k = piano();
                ASSERT_TRUE(key && k);
                QTest::mouseClick(key->black ? k->svart[key->index] : k->vit[key->index],
                                  Qt::LeftButton);
                break;
            }
            case Instrument::Guitar: {
                const PitchCode wrong = asked == 9 ? 10 : 9;
                QLabel* neck = neckOf(main, neckOf(main, 0)->isVisible() ? 0 : 1);
                QTest::mouseClick(neck, Qt::LeftButton, {}, neckPointFor(right ? asked : wrong));
                break;
            }
            case Instrument::NoteNames: {
                const char letter = NoteLetter(asked).at(0).toLatin1();
                const char wrong = letter == 'C' ? 'D' : 'C';
                QTest::keyClick(noteNameBoxOf(main), right ? letter : wrong);
                break;
            }
        }
    }

    // Sixteen answers, every fourth one wrong, with the blinking of the asked
    // note and of the piano's right key going on meanwhile.
    void answerExercise(Instrument instrument) {
        for (int i = 0; i < NotesPerExercise; ++i) {
            staffOf(main).timerNotBlink_Timer();
            answer(instrument, i % 4 != 3);
            FrmKlavier* k = piano();
            while (PianoKey* key = k ? k->blinkingKey() : nullptr) {
                now += 100;
                key->isBlack() ? k->TimerFelBlinkS_Timer() : k->TimerFelBlinkV_Timer();
            }
        }
    }

    void choose(Instrument instrument) {
        QAction* command = instrument == Instrument::Piano    ? entry(main, "mnuFileInsPiano")
                           : instrument == Instrument::Guitar ? entry(main, "mnuFileInsGitarr")
                                                              : entry(main, "mnuFileInsNotnamn");
        command->trigger();
        settle();
    }

private:
    std::map<PitchCode, QPoint> m_neckPoints[2];
};

constexpr int WindowCycles = 500;
constexpr int Exercises = 2000;

TEST_F(Soak, PianoKeyboardOpensAndCloses) {
    soak(WindowCycles, [this] {
        choose(Instrument::Guitar);
        ASSERT_EQ(piano(), nullptr);
        choose(Instrument::Piano);
        ASSERT_NE(piano(), nullptr);
        ASSERT_EQ(piano()->Height(), 2160);
    });
}

TEST_F(Soak, ChordViewerOpensAndClosesReadingTheChordFileEachTime) {
    ASSERT_TRUE(entry(main, "mnuFileShowackord")->isEnabled()) << "no ackord.dat beside the test";
    soak(WindowCycles, [this] {
        entry(main, "mnuFileShowackord")->trigger();
        settle();
        ASSERT_NE(chords.window(), nullptr);
        ASSERT_FALSE(chords.frmAckord()->chordNames().isEmpty());
        entry(main, "mnuFileShowackord")->trigger();
        settle();
        ASSERT_EQ(chords.window(), nullptr);
    });
}

TEST_F(Soak, AboutWindowOpensTypesPulsesAndCloses) {
    soak(WindowCycles, [this] {
        entry(main, "mnuHelpAbout")->trigger();
        settle();
        FrmHelp* help = shell.frmHelp();
        ASSERT_NE(help, nullptr);
        while (help->isTyping())
            help->Timer2_Timer();
        for (int tick = 0; tick < 10; ++tick)
            help->timerLine_Timer();
        QTest::mouseClick(help->OK, Qt::LeftButton);
        settle();
        ASSERT_EQ(shell.frmHelp(), nullptr);
    });
}

TEST_F(Soak, MainWindowHidesAndComesBackWithItsWindows) {
    entry(main, "mnuFileShowackord")->trigger();
    settle();
    const double home = main.Left();
    soak(WindowCycles, [this, home] {
        entry(main, "mnuFileHide")->trigger();
        settle();
        ASSERT_EQ(piano(), nullptr);
        ASSERT_EQ(chords.window(), nullptr);
        emit shell.tray()->activated(QSystemTrayIcon::Trigger);
        settle();
        ASSERT_EQ(main.Left(), home);
        ASSERT_NE(piano(), nullptr);
        ASSERT_NE(chords.window(), nullptr);
    });
}

class SoakExercises : public Soak, public ::testing::WithParamInterface<Instrument> {};

TEST_P(SoakExercises, AnswersTwoThousandExercises) {
    choose(GetParam());
    soak(Exercises, [this] { answerExercise(GetParam()); });
    // Every fourth answer was wrong in every exercise.
    EXPECT_EQ(results, (std::map<QString, int>{{QStringLiteral("12/16"), Exercises}}));
}

std::string instrumentName(const ::testing::TestParamInfo<Instrument>& info) {
    switch (info.param) {
        case Instrument::Piano:
            return "Piano";
        case Instrument::Guitar:
            return "Guitar";
        case Instrument::NoteNames:
            return "NoteNames";
    }
    return {};
}

INSTANTIATE_TEST_SUITE_P(EveryInstrument, SoakExercises,
                         ::testing::Values(Instrument::Piano, Instrument::Guitar,
                                           Instrument::NoteNames),
                         instrumentName);

}  // namespace
