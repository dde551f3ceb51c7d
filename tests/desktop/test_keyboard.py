# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Klangvik played from the computer keyboard alone on a real X desktop: the
focus after the opening, the menu by Shift+F10 and its access letters, the
piano and the guitar neck by their cursors, a round typed to its result,
the About window by F1 and Escape, and a held Enter that answers once."""

import time
import unittest

from harness import (GREEN, MENU_BUTTON, RED, DesktopTest, note_letter, stays,
                     wait_until)
from test_instruments import FRET_PITCH

# Semitones above C of each letter, C first.
SEMITONES = [0, 2, 4, 5, 7, 9, 11]
LOWEST_KEY = 3  # F2, where Home puts the piano cursor


def answered(colours):
    """The notes coloured by an answer."""
    return [i for i, colour in enumerate(colours) if colour in (GREEN, RED)]


def midi_note(code):
    return 36 + 12 * (code // 7) + SEMITONES[code % 7]


class KeyboardOnly(DesktopTest):
    def wait_focus(self, window):
        desktop = self.app.desktop
        wait_until(lambda: desktop.focus() == window.id, 10,
                   lambda: f"the focus on {window.name!r}, not on "
                           f"{desktop.describe(desktop.focus())}")

    def choose_by_keys(self, *letters):
        """Opens the menu with Shift+F10 and goes down it by access letters."""
        app = self.app
        app.desktop.key("shift+F10")
        app._wait_menus(1)
        for depth, letter in enumerate(letters, start=2):
            app.desktop.key(letter)
            app._wait_menus(depth if depth <= len(letters) else 0)

    def test_a_round_with_piano_neck_and_letters_then_about(self):
        with self.start() as app:
            self.app = app
            desktop = app.desktop
            main, _ = app.wait_opened()
            self.wait_focus(main)
            steps = app.note_steps(desktop.grab(), main)

            # The piano: Home to F2, up by octaves, right by semitones.
            distance = midi_note(30 - steps[0]) - midi_note(LOWEST_KEY)
            desktop.key("Home", *["Up"] * (distance // 12), *["Right"] * (distance % 12),
                        "Return")
            app.wait_note_colour(main, 0, steps[0], GREEN)

            # Shift+F10 opens the menu at its button.
            desktop.key("shift+F10")
            menu = wait_until(lambda: app.menus(), 10, "the menu")[0]
            x, y = app.at(main, *MENU_BUTTON)
            self.assertLess(abs(menu.x - x), 60, f"menu at {menu}, button at {x}, {y}")
            self.assertLess(abs(menu.y - y), 40, f"menu at {menu}, button at {x}, {y}")
            desktop.key("Escape")
            app._wait_menus(0)

            # The neck, shown with its headstock on the left: Home is the open
            # lowest string at the bottom; Right goes up the frets, Up across
            # to the higher strings.
            self.choose_by_keys("i", "g")
            wait_until(lambda: app.keyboard() is None, 10, "the keyboard to close")
            # A new round began with the instrument.
            steps = app.note_steps(desktop.grab(), main)
            code = 30 - steps[0]
            fret, string = next((f, n) for f, row in enumerate(FRET_PITCH)
                                for n, pitch in enumerate(row, start=1) if pitch == code)
            desktop.key("Home", *["Right"] * fret, *["Up"] * (string - 1), "space")
            app.wait_note_colour(main, 0, steps[0], GREEN)

            # The rest of the round typed as letters, to its result.
            self.choose_by_keys("i", "n")
            steps = app.note_steps(desktop.grab(), main)
            for i, step in enumerate(steps):
                desktop.key(note_letter(step).lower())
                if i < 15:
                    app.wait_note_colour(main, i, step, GREEN)
            wait_until(lambda: app.named("Resultat"), 10, "the result box")
            desktop.key("Return")
            wait_until(lambda: not app.named("Resultat"), 10, "the result box to close")
            self.wait_focus(main)

            desktop.key("F1")
            about = wait_until(app.about, 10, "the About window")
            self.wait_focus(about)
            desktop.key("Escape")
            wait_until(lambda: app.about() is None, 10, "the About window to close")
            self.wait_focus(main)
            # Typing goes on in the new round.
            steps = app.note_steps(desktop.grab(), main)
            desktop.key(note_letter(steps[0]).lower())
            app.wait_note_colour(main, 0, steps[0], GREEN)

    def test_enter_held_on_the_piano_cursor_answers_once(self):
        with self.start() as app:
            self.app = app
            desktop = app.desktop
            main, _ = app.wait_opened()
            history = desktop.home / "data" / "klangvik" / "answers.csv"
            app.choose("p")  # saving on
            wait_until(lambda: history.exists() and len(history.read_text().splitlines()) == 1,
                       10, "the history file with its header")
            self.wait_focus(main)
            steps = app.note_steps(desktop.grab(), main)

            # The first press shows the cursor on C4 and answers nothing.
            desktop.key("Return")
            self.assertTrue(stays(lambda: not answered(app.note_colours(main, steps))),
                            "an answer at a cursor never shown")

            # Held for 2 s, well past the keyboard's repeat delay.
            desktop.xdotool("keydown", "Return")
            time.sleep(2)
            desktop.xdotool("keyup", "Return")
            wait_until(lambda: app.note_colours(main, steps)[0] in (GREEN, RED), 10,
                       "note 0 answered")
            self.assertTrue(stays(lambda: answered(app.note_colours(main, steps)) == [0], 1),
                            f"more answers: {app.note_colours(main, steps)}")
            self.assertEqual(app.note_steps(desktop.grab(), main), steps, "a new exercise")
            self.assertEqual(len(history.read_text().splitlines()), 2, history.read_text())

    def test_a_click_on_a_band_box_leaves_typing_in_the_note_name_box(self):
        with self.start() as app:
            self.app = app
            desktop = app.desktop
            main, _ = app.wait_opened()
            app.choose_instrument("n")
            # The lowest band's box: a click unchecks it and the keys stay with the answers.
            app.click(main, 30, 46 + 16 * 5)
            steps = app.note_steps(desktop.grab(), main)
            for i in range(2):
                desktop.key(note_letter(steps[i]).lower())
                app.wait_note_colour(main, i, steps[i], GREEN)


if __name__ == "__main__":
    unittest.main()
