# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The keys every window takes alike, on a real X desktop: Shift+F10 and the
Menu key open the pop-up menu at the main window's menu button, F1 the About
window, F6 gives the keys to the next open window (main, keyboard,
statistics, chord viewer, main again) and marks the window with the keys,
and Escape or Alt+F4 in a companion window gives the keys back to the main
window, as the About window does when it closes, whichever window opened it."""

import unittest

from harness import MENU_BUTTON, DesktopTest, stays, wait_until

STATISTICS = "Statistik"
ORDER = ["main", "keyboard", "statistics", "viewer"]


class WindowKeys(DesktopTest):
    def wait_focus(self, window):
        desktop = self.app.desktop
        wait_until(lambda: desktop.focus() == window.id, 10,
                   lambda: f"the keys in {window.name!r}, not in "
                           f"{desktop.describe(desktop.focus())}")

    def corner(self, window):
        """The window's top left pixel, where the frame of the keys shows."""
        return self.app.desktop.grab(window.x, window.y, 1, 1).pixel(window.x, window.y)

    def open_all(self):
        """Every window open, the statistics window and the chord viewer from
        the menu: the keys stay in the main window all along."""
        app = self.app
        main, keyboard = app.wait_opened()
        self.wait_focus(main)
        # The viewer first: the harness takes any other window for it.
        viewer = app.open_viewer()
        self.wait_focus(main)
        app.choose("t")
        wait_until(lambda: app.named(STATISTICS), 10, "the statistics window")
        self.wait_focus(main)
        statistics = wait_until(lambda: (s := app.named(STATISTICS)) and s.height > 100 and s,
                                10, "the statistics window open")
        self.windows = dict(zip(ORDER, (main, keyboard, statistics, viewer)))
        self.unmarked = {name: self.corner(w) for name, w in self.windows.items()}

    def f6_to(self, name):
        """F6 from the window with the keys until the keys reach the window,
        each window on the way marked while it has them."""
        desktop = self.app.desktop
        ids = {w.id: n for n, w in self.windows.items()}
        start = wait_until(lambda: ids.get(desktop.focus()), 10,
                           lambda: f"the keys in a window of the program, not in "
                                   f"{desktop.describe(desktop.focus())}")
        count = (ORDER.index(name) - ORDER.index(start)) % len(ORDER)
        for step in (ORDER * 2)[ORDER.index(start) + 1:ORDER.index(start) + 1 + count]:
            desktop.key("F6")
            self.wait_focus(self.windows[step])
            wait_until(lambda: self.corner(self.windows[step]) != self.unmarked[step], 5,
                       f"the frame of the keys on the {step} window")
        return self.windows[name]

    def check_window_keys(self, name):
        """The menu keys, F1 and Escape in one window, and F6 on from it."""
        app, desktop = self.app, self.app.desktop
        self.open_all()
        main = self.windows["main"]
        window = self.f6_to(name)
        for keys in ("shift+F10", "Menu"):
            desktop.key(keys)
            menu = wait_until(app.menus, 10, f"the menu by {keys}")[0]
            x, y = app.at(main, *MENU_BUTTON)
            self.assertLess(abs(menu.x - x), 60, f"menu at {menu}, button at {x}, {y}")
            self.assertLess(abs(menu.y - y), 40, f"menu at {menu}, button at {x}, {y}")
            desktop.key("Escape")
            app._wait_menus(0)
            self.wait_focus(window)

        desktop.key("F1")
        about = wait_until(app.about, 10, "the About window")
        self.wait_focus(about)
        desktop.key("Escape")
        wait_until(lambda: app.about() is None, 10, "the About window to close")
        self.wait_focus(main)
        self.assertTrue(stays(lambda: desktop.focus() == main.id, 1),
                        f"the keys left the main window for {desktop.describe(desktop.focus())}")

        window = self.f6_to(name)
        following = ORDER[(ORDER.index(name) + 1) % len(ORDER)]
        desktop.key("F6")
        self.wait_focus(self.windows[following])
        wait_until(lambda: self.corner(window) == self.unmarked[name], 5,
                   "the frame of the keys gone from the window they left")
        if name == "main":
            return

        window = self.f6_to(name)
        desktop.key("Escape")
        self.wait_focus(main)
        if name == "keyboard":
            self.assertIsNotNone(app.keyboard(), "Escape closed the keyboard window")
        else:
            wait_until(lambda: desktop.window(window.id) is None, 10, f"the {name} window to close")

    def test_main_window(self):
        with self.start() as app:
            self.app = app
            self.check_window_keys("main")

    def test_keyboard_window(self):
        with self.start() as app:
            self.app = app
            self.check_window_keys("keyboard")

    def test_statistics_window(self):
        with self.start() as app:
            self.app = app
            self.check_window_keys("statistics")

    def test_chord_viewer(self):
        with self.start() as app:
            self.app = app
            self.check_window_keys("viewer")

    def test_alt_f4_in_a_companion_gives_the_keys_back(self):
        with self.start() as app:
            self.app = app
            desktop = app.desktop
            self.open_all()
            for name in ("viewer", "statistics", "keyboard"):
                window = self.f6_to(name)
                desktop.key("alt+F4")
                self.wait_focus(self.windows["main"])
                if name != "keyboard":
                    wait_until(lambda: desktop.window(window.id) is None, 10,
                               f"the {name} window to close")
            self.assertIsNotNone(app.keyboard(), "Alt+F4 closed the keyboard window")


if __name__ == "__main__":
    unittest.main()
