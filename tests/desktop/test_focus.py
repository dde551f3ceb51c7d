# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Message boxes and the keyboard focus on a real X desktop: a box belongs to
the window it is about, and that window has the keys again once it closes."""

import os
import re
import shutil
import tempfile
import unittest
from pathlib import Path

from harness import (GREEN, TITLE_PICTURE, DesktopTest, Klangvik, note_letter, wait_until)

# _MOTIF_WM_HINTS bits
MWM_ALL = 0x1
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 0x8, 0x10
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x20, 0x40


def window_id(xprop_line):
    """The window an xprop WINDOW property names, as xdotool prints ids."""
    found = re.search(r"window id # (0x[0-9a-f]+)", xprop_line)
    return str(int(found.group(1), 16)) if found else None


class MessageBoxes(DesktopTest):
    def check_box(self, box):
        """A box of the program, as its title bar shows it."""
        desktop = self.app.desktop
        # No minimise or maximise button is asked for (openbox shows its
        # minimise button all the same: it lets no hint take that away).
        flags, functions, decorations = (int(v, 16) for v in re.findall(
            r"0x[0-9a-f]+", desktop.property(box, "_MOTIF_WM_HINTS"))[:3])
        self.assertEqual(flags & 3, 3, "no functions and decorations given")
        self.assertEqual(functions & (MWM_ALL | MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE), 0)
        self.assertEqual(decorations & (MWM_ALL | MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE), 0)
        actions = desktop.property(box, "_NET_WM_ALLOWED_ACTIONS")
        self.assertIn("_NET_WM_ACTION_CLOSE", actions)
        self.assertNotIn("_NET_WM_ACTION_MAXIMIZE", actions)
        icon = desktop.property(box, "_NET_WM_ICON")
        self.assertIn("=", icon, "the box has no icon")
        self.assertEqual(icon.partition("=")[2], desktop.property(self.main, "_NET_WM_ICON")
                         .partition("=")[2], "the box has not the program's icon")
        # A title bar shows icon, title and close button: "Resultat" needs this much.
        self.assertGreaterEqual(desktop.outer(box).width, 160)

    def wait_focus(self, window):
        desktop = self.app.desktop
        wait_until(lambda: desktop.focus() == window.id, 5,
                   lambda: f"the focus on {window.name!r}, not on "
                           f"{desktop.describe(desktop.focus())}")

    def test_result_box_over_the_main_window_and_typing_goes_on(self):
        with self.start() as app:
            self.app = app
            main, _ = app.wait_opened()
            app.choose_instrument("n")
            # away from the middle of the screen, where a box would stand anyway
            main = app.drag(main, TITLE_PICTURE, (-250, -180))
            self.main = main
            steps = app.note_steps(app.desktop.grab(), main)
            for i, step in enumerate(steps):
                app.desktop.key(note_letter(step).lower())
                if i < 15:
                    app.wait_note_colour(main, i, step, GREEN)

            box = wait_until(lambda: app.named("Resultat"), 10, "the result box")
            self.assertEqual(window_id(app.desktop.property(box, "WM_TRANSIENT_FOR")), main.id)
            self.check_box(box)
            outer = app.desktop.outer(box)
            for got, wanted in zip(outer.centre, main.centre):
                self.assertAlmostEqual(got, wanted, delta=16, msg=f"{outer} not over {main}")

            app.desktop.key("Return")
            wait_until(lambda: not app.named("Resultat"), 10, "the result box to close")
            self.wait_focus(main)
            # note 0 of the new exercise, typed at once
            steps = app.note_steps(app.desktop.grab(), main)
            app.desktop.key(note_letter(steps[0]).lower())
            app.wait_note_colour(main, 0, steps[0], GREEN)

    def test_chord_file_error_over_the_viewer_which_has_the_focus_after(self):
        built = Path(os.environ["KLANGVIK"])
        with tempfile.TemporaryDirectory() as folder:
            program = Path(folder) / built.name
            shutil.copy2(built, program)
            # the second line has no fingering
            (Path(folder) / "ackord.dat").write_bytes(b"A,2x02220\r\nC\r\n")
            with self.start(program) as app:
                self.app = app
                self.main, _ = app.wait_opened()
                app.choose("v")
                box = wait_until(lambda: next((w for w in app.windows() if w.name == "Klangvik"
                                               and w.id != self.main.id), None),
                                 10, "the chord file's error box")
                owner = window_id(app.desktop.property(box, "WM_TRANSIENT_FOR"))
                self.check_box(box)
                app.desktop.key("Return")
                wait_until(lambda: app.desktop.window(box.id) is None, 10, "the box to close")
                viewer = wait_until(app.viewer, 10, "the chord viewer")
                self.assertEqual(owner, viewer.id, "the box does not belong to the viewer")
                self.wait_focus(viewer)


class Restore(DesktopTest):
    @staticmethod
    def hide_in_note_name_mode(app):
        """Hides the opened main window with note names chosen through the
        tray icon's menu; the main window as it stood, and the icon."""
        main, _ = app.wait_opened()
        app.choose_instrument("n")
        icon = wait_until(app.tray_icon, 10, "the icon in the notification area")
        app.desktop.click(*icon.centre, button=3)
        wait_until(lambda: len(app.menus()) == 1, 10, "the command menu")
        app.desktop.key("d")
        wait_until(lambda: app.main() is None, 10, "the main window to leave the screen")
        return main, icon

    @staticmethod
    def answer_with_the_keys(app, main):
        """The main window has the keys: the first note's letter answers it right."""
        desktop = app.desktop
        wait_until(lambda: desktop.focus() == main.id, 5,
                   lambda: f"the focus on the main window, not on "
                           f"{desktop.describe(desktop.focus())}")
        step = app.note_steps(desktop.grab(), main)[0]
        desktop.key(note_letter(step).lower())
        app.wait_note_colour(main, 0, step, GREEN)

    def test_restored_main_window_takes_the_keys(self):
        with self.start() as app:
            main, icon = self.hide_in_note_name_mode(app)

            app.desktop.click(*icon.centre)
            wait_until(lambda: (back := app.main()) and back.rect == main.rect, 10,
                       "the main window back")
            self.answer_with_the_keys(app, main)

    def test_a_second_start_brings_the_hidden_copy_back_with_the_keys(self):
        with self.start() as app:
            main, _ = self.hide_in_note_name_mode(app)

            with Klangvik(app.desktop, app.program) as second:
                self.assertEqual(second.process.wait(10), 0, second.output())
            wait_until(lambda: (back := app.main()) and back.rect == main.rect, 10,
                       "the main window back")
            self.assertIsNone(app.process.poll(), "the first copy ended")
            self.assertEqual([w.name for w in app._managed() if w.name == "Klangvik"],
                             ["Klangvik"], "a second main window")
            self.answer_with_the_keys(app, main)


if __name__ == "__main__":
    unittest.main()
