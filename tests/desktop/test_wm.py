# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the window manager does on its own: its close (Alt+F4, a pager's or
a taskbar's close), moves with every mouse button, and the screen's edges."""

import unittest

from harness import (HELP_BUTTON, MENU_BUTTON, TITLE_PICTURE, VIEWER_WIDTH,
                     DesktopTest, stays, wait_until)


def overlap(a, b):
    return a.x < b.right and b.x < a.right and a.y < b.bottom and b.y < a.bottom


class WindowManagerClose(DesktopTest):
    def test_main_window_close_runs_the_exit(self):
        for way in ("alt+F4", "pager"):
            with self.subTest(way=way), self.start() as app:
                main, _ = app.wait_opened()
                wait_until(app.tray_icon, 10, "the icon in the notification area")
                heights = []

                def height_seen():
                    if (now := app.desktop.window(main.id)):
                        heights.append(now.height)
                    return now

                if way == "alt+F4":
                    app.desktop.xdotool("windowfocus", "--sync", main.id)
                    # openbox under load now and then drops a synthetic
                    # Alt+F4 (4 of 16 first presses at -j2 here, with the
                    # main window active by its own account), while its
                    # close for a pager always arrives: press once more.
                    for _ in range(2):
                        app.desktop.key("alt+F4")
                        if not stays(lambda: (now := height_seen()) and now.height == main.height,
                                     2.0):
                            break
                else:
                    app.desktop.close_window(main)

                def ended():
                    height_seen()
                    return app.process.poll() is not None
                wait_until(ended, 20, lambda: f"the program to end, main window {app.main()}")
                self.assertEqual(app.process.returncode, 0)
                self.assertTrue(any(h < main.height for h in heights),
                                f"the main window did not fold: {heights}")
                self.assertEqual(app.windows(), [])

    def test_viewer_close_is_the_menu_command(self):
        with self.start() as app:
            app.wait_opened()
            viewer = app.open_viewer()
            app.desktop.close_window(viewer)
            sizes = app.desktop.sizes_until_gone(viewer, "the chord viewer to close")
            widths = [w for w, _ in sizes]
            self.assertTrue(any(0 < w < app.px(VIEWER_WIDTH) for w in widths),
                            f"the viewer did not close by its animation: {widths}")
            # the mark is cleared: the command opens the viewer again
            app.open_viewer()

    def test_keyboard_close_is_ignored(self):
        with self.start() as app:
            main, keyboard = app.wait_opened()
            app.desktop.close_window(keyboard)
            self.assertTrue(stays(lambda: app.keyboard() == keyboard, 1.0),
                            "the keyboard did not stay")
            app.choose_instrument("g")
            app.choose("i", "p")
            wait_until(lambda: (now := app.keyboard()) and now.rect == app.keyboard_place(main),
                       10, "the keyboard back with the piano")

    def test_about_close_is_a_click_on_it(self):
        with self.start() as app:
            main, _ = app.wait_opened()
            app.click(main, *HELP_BUTTON)
            about = wait_until(lambda: (a := app.about()) and stays(
                lambda: app.desktop.window(a.id) == a, 0.2) and a, 10, "the About window")
            app.desktop.close_window(about)
            sizes = app.desktop.sizes_until_gone(about, "the About window to close")
            heights = [h for _, h in sizes]
            self.assertTrue(any(0 < h < about.height for h in heights),
                            f"the About window did not fold away: {heights}")
            # and it opens again, as after a click
            app.click(main, *HELP_BUTTON)
            wait_until(app.about, 10, "the About window again")


class Minimise(DesktopTest):
    def test_a_minimised_main_window_comes_back_from_the_tray_icon(self):
        with self.start() as app:
            main, keyboard = app.wait_opened()
            icon = wait_until(app.tray_icon, 10, "the icon in the notification area")
            # as the window manager's own window menu minimises it
            app.desktop.xdotool("windowminimize", "--sync", main.id)
            wait_until(lambda: app.main() is None and app.keyboard() is None, 10,
                       "the main window and the keyboard to go")

            app.desktop.click(*icon.centre)
            wait_until(lambda: (back := app.main()) and back.rect == main.rect, 10,
                       lambda: f"the main window back at {main.rect}, not {app.main()}")
            wait_until(lambda: (now := app.keyboard()) and now.rect == keyboard.rect, 10,
                       lambda: f"the keyboard back at {keyboard.rect}, not {app.keyboard()}")
            wait_until(lambda: app.desktop.focus() == main.id, 5, "the keys for the main window")


class Dragging(DesktopTest):
    def test_every_button_drags_only_while_held(self):
        with self.start() as app:
            main, keyboard = app.wait_opened()
            cases = [("main", main, TITLE_PICTURE, button) for button in (1, 2, 3)]
            cases.append(("keyboard", keyboard, (4, 4), 3))
            for name, window, grab, button in cases:
                with self.subTest(window=name, button=button):
                    window = app.desktop.window(window.id)
                    moved = app.drag(window, grab, (-40, -30), button)
                    # released: the window no longer follows the pointer
                    app.desktop.move(5, 5)
                    self.assertTrue(stays(lambda: app.desktop.window(window.id) == moved),
                                    f"still following the pointer: "
                                    f"{app.desktop.window(window.id)}")
                    # and the next left click is the user's
                    app.click(app.main(), *MENU_BUTTON)
                    wait_until(lambda: len(app.menus()) == 1, 5, "the menu, not swallowed")
                    app.desktop.key("Escape")
                    wait_until(lambda: app.menus() == [], 5, "the menu to close")


class ScreenEdges(DesktopTest):
    def test_viewer_flush_left_where_the_right_has_no_room(self):
        with self.start() as app:
            main, _ = app.wait_opened()
            room = 60
            main = app.drag(main, TITLE_PICTURE,
                            (app.desktop.width - room - main.right, -100))
            viewer = app.open_viewer()
            self.assertEqual((viewer.right, viewer.y), (main.x, main.y))
            self.assertFalse(overlap(viewer, main))


if __name__ == "__main__":
    unittest.main()
