# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Where the companion windows open: the statistics window and the chord
viewer opened together, on every common screen and with each instrument,
cover neither the main window, the keyboard window nor each other, lie wholly
on the screen, and leave the drill answering: a click on the keyboard, on the
neck, or on the main window and a typed letter counts while both are open."""

import time
import unittest

from harness import (GREEN, DesktopTest, Window, note_letter, wait_until, white_key_centre,
                     white_key_of_step)
from test_instruments import FRET_PITCH, fret_point

STATISTICS = "Statistik"
VIEWER_SIZE = (180, 221)
STATISTICS_SIZE = (676, 384)
STAFF_CLEAR = (30, 150)  # a point of the main window that answers nothing
MAIN_UNCOVERED = (420, 150)  # one that answers nothing, right of the staff
STATISTICS_TITLE = (337, 9)  # the middle of the statistics window's title picture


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


def answer_first_note(app, instrument):
    """Answers the note asked right on the instrument ("p", "g" or "n"), and
    waits for it to count."""
    main = app.main()
    step = app.note_steps(app.desktop.grab(), main)[0]
    if instrument == "p":
        app.click(app.keyboard(), *white_key_centre(white_key_of_step(step)))
    elif instrument == "g":
        code = 30 - step
        fret, string = next((f, n) for f, row in enumerate(FRET_PITCH)
                            for n, pitch in enumerate(row, start=1) if pitch == code)
        app.click(main, *fret_point(fret, string))
    else:
        # The main window takes the keys again with a click.
        app.click(main, *STAFF_CLEAR)
        wait_until(lambda: app.desktop.focus() == main.id, 5, "the main window's focus")
        app.desktop.key(note_letter(step).lower())
    app.wait_note_colour(main, 0, step, GREEN)


def open_statistics(app):
    """Chooses "S&tatistik" and waits for the window to open fully."""
    app.choose("t")
    return wait_until(lambda: settled(lambda: app.named(STATISTICS)), 10,
                      "the statistics window to open")


def open_both(app):
    """Opens the statistics window, then the chord viewer; both once fully open."""
    statistics = open_statistics(app)
    app.choose("v")
    known = [w.id for w in (app.main(), app.keyboard(), statistics) if w]

    def viewer():
        return next((w for w in app._managed() if w.id not in known), None)

    def open_viewer():
        found = settled(viewer)
        return found if found and all(
            abs(got - app.px(designed)) <= 1
            for got, designed in zip((found.width, found.height), VIEWER_SIZE)) else None
    viewer = wait_until(open_viewer, 10, lambda: f"the chord viewer to open, not {app.windows()}")
    return app.named(STATISTICS), viewer


def check_clear(test, area, main, keyboard, statistics, viewer):
    """The statistics window and the viewer lie wholly in the area and cover
    neither the main window, the keyboard window (if open) nor each other."""
    for window in (statistics, viewer):
        test.assertTrue(window.inside(area), (window, area))
        test.assertFalse(overlap(window, main), (window, main))
        if keyboard:
            test.assertFalse(overlap(window, keyboard), (window, keyboard))
    test.assertFalse(overlap(statistics, viewer), (statistics, viewer))


class CompanionPlaces(DesktopTest):
    def check_places(self, instrument):
        with self.start() as app:
            app.wait_opened()
            if instrument != "p":
                app.choose_instrument(instrument)
            statistics, viewer = open_both(app)
            width, height = self.screen
            screen = Window("screen", 0, 0, round(width * self.scale), round(height * self.scale))
            check_clear(self, screen, app.main(), app.keyboard(), statistics, viewer)
            # Smaller than its design only where the screen has no room.
            if self.screen[0] >= 1920 and self.scale == 1:
                self.assertEqual((statistics.width, statistics.height), STATISTICS_SIZE)
            answer_first_note(app, instrument)

    def test_piano(self):
        self.check_places("p")

    def test_guitar(self):
        self.check_places("g")

    def test_note_names(self):
        self.check_places("n")


class StatisticsBehind(DesktopTest):
    """The statistics window dragged over the main window: a click on the
    main window brings it to the front, and the drill goes on answering."""

    screen = (1920, 1080)

    def check_behind(self, instrument):
        with self.start() as app:
            main, _ = app.wait_opened()
            if instrument != "p":
                app.choose_instrument(instrument)
            statistics = open_statistics(app)
            # over the main window but for its right end
            statistics = app.drag(statistics, STATISTICS_TITLE,
                                  (main.x + 300 - statistics.right, main.y - statistics.y))
            stacking = app.desktop.stacking()
            self.assertGreater(stacking.index(statistics.id), stacking.index(main.id))

            app.click(main, *MAIN_UNCOVERED)
            wait_until(lambda: (now := app.desktop.stacking()).index(main.id)
                       > now.index(statistics.id), 5, "the main window in front")
            keyboard = app.keyboard()
            if keyboard:
                self.assertGreater(app.desktop.stacking().index(keyboard.id),
                                   app.desktop.stacking().index(statistics.id))
            answer_first_note(app, instrument)

    def test_piano(self):
        self.check_behind("p")

    def test_note_names(self):
        self.check_behind("n")


# One class of the three tests for each screen, as (width, height) and scale.
SCREENS = [((1024, 768), 1), ((1280, 720), 1), ((1366, 768), 1), ((1920, 1080), 1),
           ((1920, 1080), 1.25)]
for (_width, _height), _scale in SCREENS:
    _name = f"Companions{_width}x{_height}" + (f"At{_scale}".replace(".", "_")
                                              if _scale != 1 else "")
    globals()[_name] = type(_name, (CompanionPlaces,),
                            {"screen": (_width, _height), "scale": _scale})
del CompanionPlaces  # only its screens run


if __name__ == "__main__":
    unittest.main()
