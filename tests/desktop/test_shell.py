# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Dragging, the notification-area icon, hiding and exiting, on a real X
desktop."""

import unittest

from harness import BLUE, TITLE_PICTURE, DesktopTest, wait_until


class Shell(DesktopTest):
    def test_drag_by_the_title_moves_only_the_main_window(self):
        with self.start() as app:
            main, keyboard = app.wait_opened()
            moved = app.drag(main, TITLE_PICTURE, (-100, -100))
            # settled after the release
            wait_until(lambda: app.desktop.window(main.id) == moved, 5, "the drag to end")
            self.assertEqual(app.main().rect, (main.x - 100, main.y - 100, main.width, main.height))
            self.assertEqual(app.keyboard().rect, keyboard.rect)

    def test_hide_and_restore_through_the_tray_icon(self):
        with self.start() as app:
            main, _ = app.wait_opened()
            icon = wait_until(app.tray_icon, 10, "the icon in the notification area")

            app.desktop.click(*icon.centre, button=3)
            wait_until(lambda: len(app.menus()) == 1, 10, "the command menu")
            app.desktop.key("d")

            def out_of_sight():
                return (app.keyboard() is None
                        and not app.desktop.grab().contains_colour(BLUE))
            wait_until(out_of_sight, 10, "the main window and the keyboard to leave the screen")

            app.desktop.click(*icon.centre)

            wait_until(lambda: (back := app.main()) and back.rect == main.rect, 10,
                       lambda: f"the main window back at {main.rect}, not {app.main()}")
            wait_until(lambda: (keyboard := app.keyboard())
                       and keyboard.rect == app.keyboard_place(main), 10,
                       lambda: f"the keyboard below it, not {app.keyboard()}")

    def test_exit_closes_everything(self):
        with self.start() as app:
            app.wait_opened()
            wait_until(app.tray_icon, 10, "the icon in the notification area")
            panel = app.desktop.tray_panel

            def tray_is_empty():
                image = app.desktop.grab(panel.x, panel.y, panel.width, panel.height)
                return len(set(zip(image.rgb[0::3], image.rgb[1::3], image.rgb[2::3]))) == 1
            self.assertFalse(tray_is_empty(), "the icon does not show")

            app.choose("a")
            self.assertEqual(app.process.wait(timeout=20), 0)
            wait_until(lambda: app.windows() == [], 5, "every window to close")
            wait_until(tray_is_empty, 5, "the icon to leave the notification area")


class ShellScaled(DesktopTest):
    """At scale 1.5 a logical place names only every other device pixel or so."""

    scale = 1.5

    def test_restore_to_the_device_pixel_after_a_drag(self):
        with self.start() as app:
            main, _ = app.wait_opened()
            icon = wait_until(app.tray_icon, 10, "the icon in the notification area")
            # 438 - 41 = 397 device pixels: logical 264.67, which no logical place names
            moved = app.drag(main, TITLE_PICTURE, (-41, 0))
            wait_until(lambda: app.desktop.window(main.id) == moved, 5, "the drag to end")
            self.assertEqual(moved.x, main.x - 41)

            app.desktop.click(*icon.centre, button=3)
            wait_until(lambda: len(app.menus()) == 1, 10, "the command menu")
            app.desktop.key("d")
            wait_until(lambda: app.keyboard() is None
                       and not app.desktop.grab().contains_colour(BLUE), 10,
                       "the main window and the keyboard to leave the screen")
            app.desktop.click(*icon.centre)
            wait_until(lambda: (back := app.main()) and back.rect == moved.rect, 10,
                       lambda: f"the main window back at {moved.rect}, not {app.main()}")


if __name__ == "__main__":
    unittest.main()
