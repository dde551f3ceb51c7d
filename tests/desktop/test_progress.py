# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The statistics window and the saved history, on a real X desktop: rounds
played on the piano at a known pace, the figures read as a screen reader
hears them (AT-SPI), the colours read from the screen, the history file read
from disk. The screen is wide enough for the statistics window beside the
main window."""

import re
import time
import unittest

from harness import (GREEN, MAIN_SIZE, NECK, RED, Desktop, DesktopTest, Klangvik, stays,
                     wait_until, white_key_centre, white_key_of_step)

STATISTICS = "Statistik"
STATISTICS_SIZE = (676, 384)
FIGURES = re.compile(r"^([A-G][#b]?\d): (\d+) av (\d+) rätt, median (\d+),(\d) s$")
HEADER = "time,instrument,clef,asked,answered,correct,ms"
LINE = re.compile(r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z,piano,both,"
                  r"([A-G][#b]?\d),([A-G][#b]?\d),([01]),(\d+)$")
PACE = 1.0  # seconds between answers
BAND_1 = (30, 62)  # inside the second band box, Check[1], steps 6 to 9
GUITAR_STEPS = range(2, 22)


def pitch_of_step(step):
    code = 30 - step
    return "CDEFGAB"[code % 7] + str(code // 7 + 2)


def pitch_of_key(key):
    return pitch_of_step(27 - key)


def tally(counts, pitch, right):
    """Counts an answer in {pitch: (right, count)}."""
    r, n = counts.get(pitch, (0, 0))
    counts[pitch] = (r + right, n + 1)


class Progress(DesktopTest):
    screen = (1800, 1000)

    def start_desktop(self):
        desktop = Desktop(*self.screen)
        self.enterContext(desktop)
        desktop.start_accessibility_bus()
        return desktop

    def run_program(self, desktop):
        app = Klangvik(desktop, self.program())
        self.enterContext(app)
        return app

    def history(self, desktop):
        return desktop.home / "data" / "klangvik" / "answers.csv"

    # Playing

    def answer(self, app, main, keyboard, i, step, right=True):
        """Answers note i with its key or a key an octave away; gives the
        answered pitch and the moment the key went down."""
        key = white_key_of_step(step)
        if not right:
            key = (key + 7) % 28
        app.click(keyboard, *white_key_centre(key))
        clicked = time.monotonic()
        if i < 15:
            app.wait_note_colour(main, i, step, GREEN if right else RED)
        return pitch_of_key(key), clicked

    def play_round(self, app, main, keyboard, wrong, start):
        """Sixteen answers a pace apart, wrong at the notes of wrong; the
        result box closed. Gives (asked, right, shortest and longest
        possible reading time) for each answer."""
        steps = app.note_steps(app.desktop.grab(), main)
        answers, last = [], None
        for i, step in enumerate(steps):
            time.sleep(max(0.0, (last or time.monotonic()) + PACE - time.monotonic()))
            _, clicked = self.answer(app, main, keyboard, i, step, i not in wrong)
            # the first note has been asked since the window opened
            span = (clicked - last,) * 2 if last else (PACE, clicked - start)
            answers.append((pitch_of_step(step), i not in wrong) + span)
            last = clicked
        wait_until(lambda: app.named("Resultat"), 10, "the result box")
        app.desktop.key("Return")
        wait_until(lambda: not app.named("Resultat"), 10, "the result box to close")
        return answers

    # Reading the statistics

    def open_statistics(self, app):
        app.choose("t")
        return wait_until(lambda: (w := app.named(STATISTICS))
                          and (w.width, w.height) == STATISTICS_SIZE and w,
                          10, "the statistics window to open")

    def close_statistics(self, app):
        """Closes the statistics window, which shrinks over the keyboard's left end last."""
        app.choose("t")
        wait_until(lambda: not app.named(STATISTICS), 10, "the statistics window to close")

    def figures(self, app):
        """{pitch: (right, count, median in seconds, (x, y, width, height))}
        of the notes a screen reader finds in the statistics window."""
        found = {}
        for role, name, place in app.desktop.accessible_tree():
            if role == "list item" and (m := FIGURES.match(name)):
                found[m[1]] = (int(m[2]), int(m[3]), int(m[4]) + int(m[5]) / 10, place)
        return found

    def wait_figures(self, app, counts):
        """Waits for the notes' counts {pitch: (right, count)}; gives the figures."""
        seen = {}

        def shown():
            seen.update(figures=self.figures(app))
            return {p: f[:2] for p, f in seen["figures"].items()} == counts and seen["figures"]
        return wait_until(shown, 20, lambda: f"the figures {counts}, not {seen.get('figures')}")

    # Choices

    def make_choices(self, app, main):
        """Guitar, bass clef, sharps, the turned neck, weak notes and the
        second band box unchecked; gives the neck's pixels before it was
        turned and after."""
        app.choose_instrument("g")
        unturned = self.neck(app, main)
        for letters in (("k", "f"), ("f", "k"), ("r",), ("o",)):
            app.choose(*letters)
        app.click(main, *BAND_1)
        return unturned, self.neck(app, main)

    def neck(self, app, main):
        x, y = app.at(main, *NECK[:2])
        return app.desktop.grab(x, y, app.px(NECK[2]), app.px(NECK[3])).rgb

    def menu_looks(self, app):
        """The pixels of the menu, and of it with each submenu of choices
        open: their check marks, read as the learner sees them."""
        looks = []
        for submenu in ((), ("i",), ("k",), ("f",)):
            app.choose()
            for letter in submenu:
                app.desktop.key(letter)
                app._wait_menus(2)
            menus = sorted(app.menus(), key=lambda m: m.x)
            looks.append([app.desktop.grab(*m.rect).rgb for m in menus])
            for _ in menus:
                app.desktop.key("Escape")
            wait_until(lambda: not app.menus(), 10, "the menu to close")
        return looks

    def band_boxes(self, app):
        """The names of the band boxes checked (one at least always is)."""
        return wait_until(lambda: {name for role, name in app.desktop.accessible_checked()
                                   if role == "check box"}, 10, "the band boxes for a screen reader")

    def exit(self, app):
        app.choose("a")
        wait_until(lambda: app.process.poll() is not None, 10, "the program to end")

    def wait_main(self, app):
        return wait_until(lambda: (m := app.main()) and m.height == app.px(MAIN_SIZE[1]) and m,
                          20, "the main window to open")

    def round_bars(self, app, window):
        """The bars of the rounds chart from left to right: (left, colour)
        along a row through the lower half of the plot, which every bar of
        a score above 6 crosses."""
        chart = next(place for role, name, place in app.desktop.accessible_tree()
                     if name == "Omgångar" and place and place[3] > 100)
        x, y, width, height = chart
        row = y + height * 6 // 10
        image = app.desktop.grab(x, row, width, 1)
        background = image.pixel(x + width - 40, row)  # right of any bar shown
        bars, run = [], []
        for px in range(x, x + width - 30):
            colour = image.pixel(px, row)
            if colour != background and max(colour) > 60 and colour != (255, 255, 255):
                run.append((px, colour))
            else:
                if len(run) >= 3:
                    bars.append((run[0][0], run[len(run) // 2][1]))
                run = []
        return bars

    def test_choices_and_rounds_come_back_after_a_restart(self):
        desktop = self.start_desktop()
        folder = self.history(desktop).parent
        started = time.monotonic()
        app = self.run_program(desktop)
        main, keyboard = app.wait_opened()
        app.choose("p")
        wait_until(lambda: self.history(desktop).exists(), 10, "the history file")
        # a round all right, then one of 12 right
        self.play_round(app, main, keyboard, set(), started)
        self.play_round(app, main, keyboard, {1, 5, 9, 13}, started)
        unturned, turned = self.make_choices(app, main)
        self.assertNotEqual(turned, unturned)
        chosen, boxes = self.menu_looks(app), self.band_boxes(app)
        self.assertEqual(len(boxes), 4, boxes)  # of the five shown for the guitar
        self.exit(app)
        self.assertTrue((folder / "choices.conf").exists())
        self.assertEqual(len((folder / "rounds.csv").read_text().splitlines()), 3)

        app = self.run_program(desktop)
        main = self.wait_main(app)
        self.assertEqual(self.band_boxes(app), boxes)
        self.assertTrue(self.menu_looks(app) == chosen, "the menu's marks at exit")
        # the neck as it was turned, no keyboard
        self.assertEqual(self.neck(app, main), turned)
        self.assertIsNone(app.keyboard())
        # the first exercise drawn for the guitar, outside the unchecked band
        steps = app.note_steps(desktop.grab(), main)
        self.assertTrue(all(s in GUITAR_STEPS and not 6 <= s <= 9 for s in steps), steps)

        # the rounds played before, the latest on the right
        window = self.open_statistics(app)
        bars = wait_until(lambda: len(b := self.round_bars(app, window)) == 2 and b, 10,
                          lambda: f"two rounds in the chart, not {self.round_bars(app, window)}")
        (left, first), (right, second) = bars
        self.assertLess(left, right)
        self.assertEqual(first, GREEN)
        self.assertNotIn(second, (GREEN, RED))

    def test_saving_off_every_start_is_the_first(self):
        desktop = self.start_desktop()
        started = time.monotonic()
        app = self.run_program(desktop)
        main, keyboard = app.wait_opened()
        first_start, boxes = self.menu_looks(app), self.band_boxes(app)
        self.assertEqual(len(boxes), 6, boxes)
        self.play_round(app, main, keyboard, set(), started)
        self.make_choices(app, main)
        self.assertTrue(self.menu_looks(app) != first_start, "no marks changed")
        self.exit(app)

        app = self.run_program(desktop)
        main, keyboard = app.wait_opened()
        self.assertEqual(self.band_boxes(app), boxes)
        self.assertTrue(self.menu_looks(app) == first_start, "the menu's marks at a first start")
        for folder in ("data", "config"):
            written = [p for p in (desktop.home / folder).rglob("*") if "klangvik" in p.name]
            self.assertEqual(written, [], folder)

    def test_statistics_of_a_round_played_at_a_pace(self):
        desktop = self.start_desktop()
        started = time.monotonic()
        app = self.run_program(desktop)
        main, keyboard = app.wait_opened()
        steps = app.note_steps(desktop.grab(), main)
        # Every ask of one pitch missed, and one ask of another pitch asked more than once.
        weak = pitch_of_step(steps[1])
        wrong = {i for i, s in enumerate(steps) if pitch_of_step(s) == weak}
        mixed = next((i for i, s in enumerate(steps) if pitch_of_step(s) != weak
                      and [pitch_of_step(t) for t in steps].count(pitch_of_step(s)) > 1), None)
        if mixed is not None:
            wrong.add(mixed)
        answers = self.play_round(app, main, keyboard, wrong, started)

        counts = {}
        for pitch, right, _, _ in answers:
            tally(counts, pitch, right)
        window = self.open_statistics(app)
        # out of the way of the keyboard, which it would cover in part
        window = app.drag(window, (STATISTICS_SIZE[0] // 2, 9), (0, -200))
        figures = self.wait_figures(app, counts)

        colours = set()
        for pitch, (right, count, median, place) in figures.items():
            times = [t for p, _, low, high in answers if p == pitch for t in (low, high)]
            self.assertTrue(min(times) - 0.6 <= median <= max(times) + 0.6,
                            f"{pitch}: median {median} s, answered in {times}")
            x, y, width, height = place
            self.assertTrue(window.contains(x, y) and window.contains(x + width, y + height))
            colour = desktop.grab(x + width // 2, y + height // 2, 1, 1).pixel(x + width // 2,
                                                                               y + height // 2)
            if right in (0, count):
                self.assertEqual(colour, GREEN if right else RED, f"{pitch} {right}/{count}")
                colours.add(colour)
        self.assertEqual(colours, {RED, GREEN})

        # One more answer, right, while the window is open.
        step = app.note_steps(desktop.grab(), main)[0]
        self.answer(app, main, keyboard, 0, step)
        tally(counts, pitch_of_step(step), True)
        self.wait_figures(app, counts)

    def test_history_saved_line_by_line_and_counted_after_a_restart(self):
        desktop = self.start_desktop()
        history = self.history(desktop)
        app = self.run_program(desktop)
        main, keyboard = app.wait_opened()
        self.assertFalse(history.parent.exists(), "something saved before it was chosen")

        app.choose("p")
        wait_until(lambda: history.exists() and history.read_text() == HEADER + "\n", 10,
                   "the history file with its header")
        steps = app.note_steps(desktop.grab(), main)
        counts = {}
        for i, step in enumerate(steps):
            right = i % 5 != 2
            before = history.read_text()
            answered, _ = self.answer(app, main, keyboard, i, step, right)
            wait_until(lambda: history.read_text() != before, 10, f"answer {i} saved")
            text = history.read_text()
            self.assertTrue(text.startswith(before) and text.endswith("\n"), text)
            line = LINE.match(text[len(before):-1])
            self.assertTrue(line, text[len(before):])
            self.assertEqual(line.groups()[:3], (pitch_of_step(step), answered, str(int(right))))
            tally(counts, pitch_of_step(step), right)
        wait_until(lambda: app.named("Resultat"), 10, "the result box")
        app.desktop.key("Return")
        wait_until(lambda: not app.named("Resultat"), 10, "the result box to close")

        app.choose("a")
        wait_until(lambda: app.process.poll() is not None, 10, "the program to end")
        saved = history.read_text()
        self.assertEqual(len(saved.splitlines()), 17)

        app = self.run_program(desktop)
        main, keyboard = app.wait_opened()
        self.open_statistics(app)
        self.wait_figures(app, counts)
        # saving is still on: the next answer goes on after the saved ones
        self.close_statistics(app)
        step = app.note_steps(desktop.grab(), main)[0]
        self.answer(app, main, keyboard, 0, step)
        wait_until(lambda: history.read_text() != saved, 10, "the next answer saved")
        text = history.read_text()
        self.assertTrue(text.startswith(saved), text)
        self.assertEqual(LINE.match(text[len(saved):-1])[1], pitch_of_step(step))

    def test_torn_last_line_left_as_it_is(self):
        desktop = self.start_desktop()
        history = self.history(desktop)
        history.parent.mkdir(parents=True)
        torn = (HEADER + "\n2026-12-13T08:15:30.123Z,piano,both,A3,B3,0,1500\n"
                "2026-12-13T08:15:31.456Z,piano,bo")
        history.write_text(torn)
        app = self.run_program(desktop)
        main, keyboard = app.wait_opened()
        # the whole line counts, the torn one not
        self.open_statistics(app)
        figures = self.wait_figures(app, {"A3": (0, 1)})
        self.assertEqual(figures["A3"][2], 1.5)
        self.close_statistics(app)

        step = app.note_steps(desktop.grab(), main)[0]
        self.answer(app, main, keyboard, 0, step)
        wait_until(lambda: history.read_text() != torn, 10, "the answer saved")
        text = history.read_text()
        self.assertTrue(text.startswith(torn + "\n"), text)
        self.assertEqual(LINE.match(text[len(torn) + 1:-1])[1], pitch_of_step(step))

    def test_folder_in_the_files_place_gives_one_box(self):
        desktop = self.start_desktop()
        history = self.history(desktop)
        history.mkdir(parents=True)
        app = self.run_program(desktop)

        def boxes():
            return [w for w in app.windows() if w.name == "Klangvik" and "DIALOG" in w.kind]
        box = wait_until(boxes, 20, "a box titled Klangvik")[0]
        # the box names the file and the reason
        wait_until(lambda: any(str(history) in name and "det är en mapp" in name
                               for _, name, _ in desktop.accessible_tree()),
                   10, lambda: f"the box's text, not {desktop.accessible_tree()}")
        self.assertTrue(stays(lambda: len(boxes()) == 1), boxes())
        desktop.key("Return")
        wait_until(lambda: not desktop.window(box.id), 10, "the box to close")

        # saving is off: the drill goes on without another box
        main, keyboard = app.wait_opened()
        step = app.note_steps(desktop.grab(), main)[0]
        self.answer(app, main, keyboard, 0, step)
        self.assertTrue(stays(lambda: not boxes(), 1.0), boxes())
        self.assertTrue(history.is_dir())


if __name__ == "__main__":
    unittest.main()
