# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Desktops beyond the usual openbox at scale 1: a touchpad's tap on the grab
surfaces, fluxbox with a scale factor, the tiling i3, and a screen too small
for the keyboard."""

import unittest

from harness import (BLUE, MAIN_SIZE, MENU_BUTTON, TITLE_PICTURE, VIEWER_WIDTH, DesktopTest,
                     stays, wait_until)


class Taps(DesktopTest):
    """A press and release that arrive together, as a touchpad's tap-to-click
    sends them, move nothing; a press, drag and release still moves."""

    def test_a_tap_moves_nothing_a_drag_moves(self):
        with self.start() as app:
            main, keyboard = app.wait_opened()
            surfaces = [("main", main, TITLE_PICTURE), ("keyboard", keyboard, (4, 4))]
            for name, window, grab in surfaces:
                with self.subTest(window=name):
                    window = app.desktop.window(window.id)
                    app.desktop.xdotool("mousemove", *app.at(window, *grab), "click", 1)
                    app.desktop.move(5, 5)
                    self.assertTrue(stays(lambda: app.desktop.window(window.id) == window, 1.0),
                                    f"the tap moved the window: {app.desktop.window(window.id)}")
                    # the next click is the user's
                    app.click(app.main(), *MENU_BUTTON)
                    wait_until(lambda: len(app.menus()) == 1, 5, "the menu, not swallowed")
                    app.desktop.key("Escape")
                    wait_until(lambda: app.menus() == [], 5, "the menu to close")

                    moved = app.drag(window, grab, (-40, -30))
                    app.desktop.move(5, 5)
                    self.assertTrue(stays(lambda: app.desktop.window(window.id) == moved),
                                    f"still following the pointer: "
                                    f"{app.desktop.window(window.id)}")


class TapsUnderIcewm(Taps):
    window_manager = "icewm"


class FluxboxScaled(DesktopTest):
    """fluxbox with QT_SCALE_FACTOR 1.5: the windows open at their sizes, and
    memory stays that of the program (a runaway is stopped by the limit)."""

    window_manager = "fluxbox"
    scale = 1.5
    address_space = 1 << 30

    def test_windows_open_and_memory_stays_small(self):
        with self.start() as app:
            main, keyboard = app.wait_opened()
            self.assertEqual((main.width, main.height), (660, 384))
            self.assertAlmostEqual(main.x + main.width / 2, app.desktop.width / 2, delta=1)
            self.assertEqual(keyboard.rect, app.keyboard_place(main))
            self.assertLess(app.resident_memory(), 250 << 20)
            self.assertTrue(stays(lambda: app.resident_memory() < 250 << 20, 1.0),
                            f"memory grows: {app.resident_memory() >> 20} MB")


class I3(DesktopTest):
    """The tiling i3 floats every window of the program where and as large as
    it is designed, also when it comes back after a hide."""

    window_manager = "i3"

    def test_windows_float_at_their_places(self):
        with self.start() as app:
            main, keyboard = app.wait_opened()
            screen = app.desktop
            self.assertEqual(main.rect, ((screen.width - MAIN_SIZE[0]) // 2,
                                         screen.height // 2 - MAIN_SIZE[1] // 2, *MAIN_SIZE))
            self.assertEqual(keyboard.rect, app.keyboard_place(main))
            viewer = app.open_viewer()
            self.assertEqual((viewer.x, viewer.y, viewer.width),
                             (main.right, main.y, app.px(VIEWER_WIDTH)))

            icon = wait_until(app.tray_icon, 10, "the icon in the notification area")
            app.choose("d")
            wait_until(lambda: not app.desktop.grab().contains_colour(BLUE), 10,
                       "the windows to leave the screen")
            app.desktop.click(*icon.centre)
            wait_until(lambda: (back := app.main()) and back.rect == main.rect, 10,
                       lambda: f"the main window back at {main.rect}, not {app.main()}")
            wait_until(lambda: (now := app.keyboard()) and now.rect == keyboard.rect, 10,
                       lambda: f"the keyboard back at {keyboard.rect}, not {app.keyboard()}")
            wait_until(lambda: (now := app.viewer()) and now.rect == viewer.rect, 10,
                       lambda: f"the viewer back at {viewer.rect}, not {app.viewer()}")


class SmallScreen(DesktopTest):
    """Scale 2 on a 1280 x 1024 screen: the keyboard, wider than the screen,
    starts at its left edge instead of running off both, and the main window
    goes up so that the keyboard fits below it."""

    scale = 2
    screen = (640, 512)

    def test_keyboard_within_the_screen(self):
        with self.start() as app:
            main, keyboard = app.wait_opened()
            panel = app.desktop.tray_panel
            self.assertEqual(keyboard.x, 0)
            self.assertEqual(keyboard.bottom, panel.y)
            main = app.main()
            self.assertEqual(keyboard.y, main.bottom)


if __name__ == "__main__":
    unittest.main()
