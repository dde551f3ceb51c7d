# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Two monitors of different sizes, side by side and stacked, on a real X
desktop: wherever on its monitor the main window stands, the statistics
window and the chord viewer open on that monitor, clear of it, of the
keyboard window and of each other, and the drill answers; dragged to the
other monitor, the main window takes them along; hiding slides it off the
left edge of its own monitor, and restoring brings it back."""

import unittest

from harness import TITLE_PICTURE, DesktopTest, wait_until
from test_companions import answer_first_note, check_clear, open_both, overlap, settled

# (x, y, width, height) of each monitor; the first is the primary one, where
# the program opens.
LAYOUTS = {
    "MonitorsSideBySide": ((0, 0, 1280, 1024), (1280, 0, 1024, 768)),
    "MonitorsStacked": ((0, 0, 1280, 1024), (0, 1024, 1024, 768)),
}
# The edge of its monitor the main window is dragged near, and the instrument
# played there. The keyboard window keeps the place it opened at, so the
# piano's main window is not dragged down over it.
EDGES = [("left", "g"), ("right", "p"), ("top", "p"), ("bottom", "n")]
# How near the edge: beyond the window manager's resistance at monitor edges.
MARGIN = 40


def offset_to(edge, window, monitor):
    """The drag that brings the window MARGIN pixels from that edge of the monitor."""
    return {"left": (monitor.x + MARGIN - window.x, 0),
            "right": (monitor.right - MARGIN - window.right, 0),
            "top": (0, monitor.y + MARGIN - window.y),
            "bottom": (0, monitor.bottom - MARGIN - window.bottom)}[edge]


def offset_to_centre(window, monitor):
    (x, y), (to_x, to_y) = window.centre, monitor.centre
    return to_x - x, to_y - y


class TwoMonitors(DesktopTest):
    def drag_main(self, app, offset):
        main = app.main()
        moved = app.drag(main, TITLE_PICTURE, offset)
        wait_until(lambda: app.desktop.window(main.id) == moved, 5, "the drag to end")
        return moved

    def check_near_edge(self, edge, instrument):
        with self.start() as app:
            main, _ = app.wait_opened()
            if instrument != "p":
                app.choose_instrument(instrument)
            monitor = app.desktop.monitors[0]
            main = self.drag_main(app, offset_to(edge, main, monitor))
            statistics, viewer = open_both(app)
            check_clear(self, monitor, main, app.keyboard(), statistics, viewer)
            answer_first_note(app, instrument)

    def test_companions_go_along_to_the_other_monitor(self):
        with self.start() as app:
            main, keyboard = app.wait_opened()
            statistics, viewer = open_both(app)
            other = app.desktop.monitors[1]
            main = self.drag_main(app, offset_to_centre(main, other))

            def placed_again():
                placed = [settled(lambda window=window: app.desktop.window(window.id))
                          for window in (statistics, viewer)]
                return all(w and w.inside(other) for w in placed) and placed
            statistics, viewer = wait_until(
                placed_again, 10, lambda: f"the companions on {other}, not {app.windows()}")
            # The keyboard window keeps its own place.
            self.assertEqual(app.keyboard().rect, keyboard.rect)
            check_clear(self, other, main, app.keyboard(), statistics, viewer)

    def test_a_companion_moves_only_when_the_main_window_comes_over_it(self):
        with self.start() as app:
            app.wait_opened()
            statistics, viewer = open_both(app)
            main = self.drag_main(app, (-30, 0))
            # A move that covers none leaves them where they are.
            self.assertEqual([app.desktop.window(w.id) for w in (statistics, viewer)],
                             [statistics, viewer])
            self.assertFalse(overlap(main, viewer) or overlap(main, statistics))
            # The main window's right edge dragged into the middle of the
            # viewer, clear of the statistics window above it.
            self.assertGreaterEqual(viewer.x, main.right)
            main = self.drag_main(app, (viewer.centre[0] - main.right, 0))
            self.assertFalse(overlap(main, statistics))

            def moved():
                now = settled(lambda: app.desktop.window(viewer.id))
                return now and now != viewer and now
            viewer = wait_until(moved, 10, "the viewer to move")
            self.assertEqual(app.desktop.window(statistics.id), statistics)
            check_clear(self, app.desktop.monitors[0], main, app.keyboard(), statistics, viewer)

    def test_keyboard_clear_of_the_notification_area(self):
        # The main window dragged to the bottom right of the monitor with the
        # notification area, and the keyboard window opened below it.
        with self.start() as app:
            main, _ = app.wait_opened()
            app.choose_instrument("g")
            panel = app.desktop.tray_panel
            monitor = app.desktop.monitor_of(panel)
            self.drag_main(app, (monitor.right - MARGIN - main.right,
                                 monitor.bottom - MARGIN - main.bottom))
            app.choose("i", "p")
            main, keyboard = app.wait_opened()
            self.assertTrue(keyboard.inside(monitor), (keyboard, monitor))
            self.assertFalse(overlap(keyboard, panel), (keyboard, panel))
            self.assertFalse(overlap(keyboard, main), (keyboard, main))

    def test_hide_off_its_own_monitor(self):
        with self.start() as app:
            main, _ = app.wait_opened()
            icon = wait_until(app.tray_icon, 10, "the icon in the notification area")
            other = app.desktop.monitors[1]
            main = self.drag_main(app, offset_to_centre(main, other))

            app.desktop.click(*icon.centre, button=3)
            wait_until(lambda: len(app.menus()) == 1, 10, "the command menu")
            app.desktop.key("d")
            seen = []

            def hidden():
                now = app.desktop.window(main.id)
                if now:
                    seen.append(now)
                return now is None
            wait_until(hidden, 10, "the main window to slide away")
            self.assertTrue(seen and all(window.inside(other) for window in seen), (other, seen))

            app.desktop.click(*icon.centre)
            wait_until(lambda: (back := app.main()) and back.rect == main.rect, 10,
                       lambda: f"the main window back at {main.rect}, not {app.main()}")


def near_edge(edge, instrument):
    return lambda self: self.check_near_edge(edge, instrument)


for _name, _monitors in LAYOUTS.items():
    globals()[_name] = type(_name, (TwoMonitors,), {
        "monitors": _monitors,
        **{f"test_near_the_{edge}_edge": near_edge(edge, instrument)
           for edge, instrument in EDGES}})
del TwoMonitors  # only its layouts run


if __name__ == "__main__":
    unittest.main()
