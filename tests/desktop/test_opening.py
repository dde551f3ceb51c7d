# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Commands from the tray's menu while the main window is still opening, on
a real X desktop."""

import contextlib
import unittest

from harness import MAIN_SIZE, VIEWER_WIDTH, DesktopTest, Window, stays, wait_until
from test_companions import STATISTICS, overlap, settled

ATTEMPTS = 5


class DuringTheOpening(DesktopTest):
    @contextlib.contextmanager
    def while_opening(self, letter):
        """Starts the program and chooses a command from the tray's menu before
        the main window has opened; gives the running program and the
        main window as it stood.
        The opening lasts about 0.6 s: where the menu came too late, it tries
        again with a new start."""
        for _ in range(ATTEMPTS):
            with self.start() as app:
                icon = wait_until(app.tray_icon, 10, "the icon in the notification area")
                app.desktop.click(*icon.centre, button=3)
                wait_until(lambda: len(app.menus()) == 1, 10, "the command menu")
                main = app.main()
                if main and main.height < app.px(MAIN_SIZE[1]):
                    app.desktop.key(letter)
                    yield app, main
                    return
        self.fail(f"the menu never opened before the main window in {ATTEMPTS} starts")

    def test_hide(self):
        with self.while_opening("d") as (app, _):
            wait_until(lambda: app.main() is None and app.keyboard() is None, 10,
                       "the windows to leave the screen")
            self.assertTrue(stays(lambda: app.main() is None and app.keyboard() is None, 1.5),
                            f"a window came back: {app.windows()}")
            icon = app.tray_icon()
            app.desktop.click(*icon.centre)
            main, keyboard = app.wait_opened()
            width, height = app.desktop.width, app.desktop.height
            self.assertAlmostEqual(main.x + main.width / 2, width / 2, delta=1)
            self.assertAlmostEqual(main.y + main.height / 2, height / 2, delta=1)
            wait_until(lambda: (now := app.keyboard()) and now.rect == app.keyboard_place(main),
                       10, lambda: f"the keyboard centred below, not {app.keyboard()}")

    def test_exit(self):
        with self.while_opening("a") as (app, main):
            heights, keyboards = [], []

            def ended():
                if (now := app.desktop.window(main.id)):
                    heights.append(now.height)
                keyboards.append(app.keyboard())
                return app.process.poll() is not None
            wait_until(ended, 20, "the program to end")
            self.assertEqual(app.process.returncode, 0)
            self.assertEqual([k for k in keyboards if k], [], "a keyboard opened")
            grew = [(a, b) for a, b in zip(heights, heights[1:]) if b > a]
            self.assertEqual(grew, [], f"the main window grew during the exit: {heights}")

    def test_chord_viewer(self):
        with self.while_opening("v") as (app, _):
            main, _ = app.wait_opened()
            viewer = wait_until(lambda: (v := app.viewer()) and v.width == app.px(VIEWER_WIDTH)
                                and v, 10, "the chord viewer to open")
            wait_until(lambda: (now := app.viewer()) and (now.x, now.y) == (main.right, main.y),
                       5, lambda: f"the viewer flush right of {main}, not {app.viewer()}")

    def test_statistics_clear_of_the_keyboard_window(self):
        # On this screen the statistics window has no room beside the main
        # window: the keyboard window's place below it is not to be taken.
        with self.while_opening("t") as (app, _):
            app.wait_opened()
            statistics = wait_until(lambda: settled(lambda: app.named(STATISTICS)), 10,
                                    "the statistics window to open")
            main, keyboard = app.main(), app.keyboard()
            self.assertTrue(statistics.inside(Window("screen", 0, 0, *self.screen)), statistics)
            self.assertFalse(overlap(statistics, main), (statistics, main))
            self.assertFalse(overlap(statistics, keyboard), (statistics, keyboard))


if __name__ == "__main__":
    unittest.main()
