# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A notification area (trayer) that comes after the program started and goes
while it runs, on a real X desktop."""

import unittest

from harness import BLUE, MENU_BUTTON, DesktopTest, stays, wait_until


def choose_hide(app):
    """Chooses "&Dölj" from the main window's menu; a refused (disabled) one
    leaves the menu open, to be closed."""
    app.click(app.main(), *MENU_BUTTON)
    wait_until(lambda: len(app.menus()) == 1, 10, "the menu")
    app.desktop.key("d")
    if app.menus():
        app.desktop.key("Escape")
    wait_until(lambda: app.menus() == [], 10, "the menu to close")


class Tray(DesktopTest):
    def open_tray_menu(self, app):
        icon = wait_until(app.tray_icon, 10, "the icon in the notification area")
        app.desktop.click(*icon.centre, button=3)
        wait_until(lambda: len(app.menus()) == 1, 10, "the command menu")
        return icon

    def test_icon_and_hide_follow_the_tray_host(self):
        with self.start(tray=False) as app:
            main, _ = app.wait_opened()
            # no tray host: "&Dölj" is refused
            choose_hide(app)
            self.assertTrue(stays(lambda: app.main() == main, 1.0), "the window hid")

            app.desktop.start_tray()
            wait_until(app.tray_icon, 10, "the icon in the new notification area")
            choose_hide(app)
            wait_until(lambda: app.main() is None, 10, "the main window to hide")

    def test_tray_host_leaving_brings_the_hidden_window_back(self):
        with self.start() as app:
            main, _ = app.wait_opened()
            self.open_tray_menu(app)
            app.desktop.key("d")
            wait_until(lambda: app.main() is None and not app.desktop.grab().contains_colour(BLUE),
                       10, "the main window to hide")

            app.desktop.stop_tray()
            wait_until(lambda: (back := app.main()) and back.rect == main.rect, 10,
                       lambda: f"the main window back at {main.rect}, not {app.main()}")
            # and with no tray host it cannot be hidden again
            choose_hide(app)
            self.assertTrue(stays(lambda: app.main() == app.desktop.window(main.id), 1.0),
                            "the window hid with no tray host")

    def test_menu_stays_open_while_the_windows_come_back(self):
        with self.start() as app:
            main, _ = app.wait_opened()
            app.open_viewer()
            self.open_tray_menu(app)
            app.desktop.key("d")
            wait_until(lambda: app.main() is None and app.keyboard() is None
                       and app.viewer() is None, 10, "every window to hide")

            icon = wait_until(app.tray_icon, 10, "the icon in the notification area")
            app.desktop.click(*icon.centre)
            wait_until(lambda: app.main() is not None, 10, "the main window to slide back")
            self.open_tray_menu(app)
            wait_until(lambda: (now := app.main()) and now.rect == main.rect
                       and app.keyboard() and app.viewer(), 10,
                       "the main window, the keyboard and the viewer back")
            self.assertEqual(len(app.menus()), 1, "the menu closed")
            self.assertTrue(stays(lambda: len(app.menus()) == 1, 0.5), "the menu closed")


if __name__ == "__main__":
    unittest.main()
