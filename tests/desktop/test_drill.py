# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The start of the program and the drill on the piano keyboard, on a real
X desktop."""

import time
import unittest

from harness import (BLACK, GREEN, KEYBOARD_SIZE, MAIN_SIZE, RED, WHITE, DesktopTest,
                     wait_until, white_key_centre, white_key_of_step)

NO_FRAME = "= 0, 0, 0, 0"


def check_start(test, app):
    """The main window grows open about the middle of the screen, without a
    frame or a taskbar button; then the keyboard hangs below it, centred."""
    seen = []

    def opened():
        main = app.main()
        if main:
            seen.append(main)
        keyboard = app.keyboard()
        return (main and keyboard and main.height == app.px(MAIN_SIZE[1])
                and keyboard.height == app.px(KEYBOARD_SIZE[1]) and (main, keyboard))
    main, keyboard = wait_until(opened, 20, "the main window and the keyboard to open")

    screen = app.desktop
    test.assertEqual((main.width, main.height), (app.px(MAIN_SIZE[0]), app.px(MAIN_SIZE[1])))
    test.assertAlmostEqual(main.x + main.width / 2, screen.width / 2, delta=1)
    test.assertAlmostEqual(main.y + main.height / 2, screen.height / 2, delta=1)
    growing = [w.height for w in seen if 0 < w.height < main.height]
    test.assertTrue(growing, "the main window did not grow open")
    # Position and size are read in two requests, so a reading may mix two ticks.
    tick = app.px(8)
    test.assertTrue(all(abs(2 * w.y + w.height - (2 * main.y + main.height)) <= tick
                        for w in seen), f"the opening did not grow about the middle line: {seen}")

    test.assertEqual(keyboard.rect, app.keyboard_place(main))
    for window in main, keyboard:
        test.assertIn(NO_FRAME, screen.property(window, "_NET_FRAME_EXTENTS"))
        test.assertIn("_NET_WM_STATE_SKIP_TASKBAR", screen.property(window, "_NET_WM_STATE"))
    return main, keyboard


def answer_round(test, app, main, keyboard):
    """Sixteen right keys: every note turns green, then the result box."""
    steps = app.note_steps(app.desktop.grab(), main)
    for i, step in enumerate(steps[:-1]):
        app.click(keyboard, *white_key_centre(white_key_of_step(step)))
        app.wait_note_colour(main, i, step, GREEN)
    colours = app.note_colours(main, steps)
    test.assertEqual(colours[:-1], [GREEN] * 15)

    app.click(keyboard, *white_key_centre(white_key_of_step(steps[-1])))
    box = app.desktop.outer(wait_until(lambda: app.named("Resultat"), 10, "the result box"))

    def all_green():
        image = app.desktop.grab()
        return all(box.contains(*app.note_point(main, i, step))
                   or app.note_colour(image, main, i, step) == GREEN
                   for i, step in enumerate(steps))
    wait_until(all_green, 5, "every note green (but those behind the result box)")

    app.desktop.key("Return")
    wait_until(lambda: not app.named("Resultat"), 10, "the result box to close")

    def fresh_exercise():
        colours = app.note_colours(main, app.note_steps(app.desktop.grab(), main))
        return colours[0] in (BLACK, WHITE) and colours[1:] == [BLACK] * 15
    wait_until(fresh_exercise, 10, "sixteen black notes")


class Start(DesktopTest):
    def test_windows_at_start(self):
        with self.start() as app:
            check_start(self, app)


class Piano(DesktopTest):
    def test_whole_round_of_right_keys(self):
        with self.start() as app:
            answer_round(self, app, *app.wait_opened())

    def test_wrong_key_blinks_the_right_one(self):
        with self.start() as app:
            main, keyboard = app.wait_opened()
            step = app.note_steps(app.desktop.grab(), main)[0]
            right = white_key_of_step(step)
            wrong = (right + 7) % 28  # an octave away

            app.click(keyboard, *white_key_centre(wrong))
            clicked = time.monotonic()
            samples = []  # (seconds since the click, the right key is red)
            while time.monotonic() - clicked < 2.5:
                samples.append((time.monotonic() - clicked,
                                app.white_key_colour(keyboard, right) == RED))
                time.sleep(0.01)

            red = [t for t, is_red in samples if is_red]
            self.assertTrue(red, "the right key never turned red")
            self.assertLess(red[0], 1.0, "the right key turned red late")
            flashes = sum(1 for (_, a), (_, b) in zip(samples, samples[1:]) if b and not a)
            self.assertGreaterEqual(flashes, 2, "the right key did not blink")
            self.assertEqual(app.white_key_colour(keyboard, right), WHITE)
            self.assertEqual(app.note_colours(main, [step])[0], RED)


class DoubleScale(DesktopTest):
    """QT_SCALE_FACTOR=2: every length doubles in device pixels."""

    scale = 2

    def test_start_and_round(self):
        with self.start() as app:
            answer_round(self, app, *check_start(self, app))


if __name__ == "__main__":
    unittest.main()
