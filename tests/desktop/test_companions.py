# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Where the companion windows open: the statistics window and the chord
viewer opened together, on a screen too small for the statistics window
beside the main window and on a wide one, cover neither the main window, the
keyboard window nor each other, and lie wholly on the screen."""

import time
import unittest

from harness import DesktopTest, Window, wait_until

STATISTICS = "Statistik"
VIEWER_SIZE = (180, 221)


def overlap(a, b):
    return a.x < b.right and b.x < a.right and a.y < b.bottom and b.y < a.bottom


def settled(find):
    """The window find gives, once it has stopped growing."""
    first = find()
    if not first or first.width == 0:
        return None
    time.sleep(0.3)
    again = find()
    if again and (again.x, again.y, again.width, again.height) == (
            first.x, first.y, first.width, first.height):
        return again
    return None


class CompanionPlaces(DesktopTest):
    def check_places(self):
        with self.start() as app:
            main, keyboard = app.wait_opened()
            app.choose("t")
            statistics = wait_until(lambda: settled(lambda: app.named(STATISTICS)), 10,
                                    "the statistics window to open")
            app.choose("v")

            def viewer():
                return next((w for w in app._managed()
                             if w.id not in (main.id, keyboard.id, statistics.id)), None)
            viewer = wait_until(lambda: (v := settled(viewer))
                                and (v.width, v.height) == VIEWER_SIZE and v,
                                10, lambda: f"the chord viewer to open, not {app.windows()}")
            main, keyboard = app.main(), app.keyboard()
            statistics = app.named(STATISTICS)
            screen = Window("screen", 0, 0, *self.screen)
            for window in (statistics, viewer):
                self.assertTrue(window.inside(screen), window)
                self.assertFalse(overlap(window, main), (window, main))
                self.assertFalse(overlap(window, keyboard), (window, keyboard))
            self.assertFalse(overlap(statistics, viewer), (statistics, viewer))
            # Smaller than its design only where the screen has no room.
            if self.screen[0] >= 1920:
                self.assertEqual((statistics.width, statistics.height), (676, 384))


class CompanionsOnASmallScreen(CompanionPlaces):
    screen = (1024, 768)

    def test_statistics_and_viewer_cover_nothing(self):
        self.check_places()


class CompanionsOnAWideScreen(CompanionPlaces):
    screen = (1920, 1080)

    def test_statistics_and_viewer_cover_nothing(self):
        self.check_places()


if __name__ == "__main__":
    unittest.main()
