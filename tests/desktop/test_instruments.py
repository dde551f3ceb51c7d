# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The guitar neck and the note names, chosen through the pop-up menu and
answered once each, on a real X desktop."""

import unittest

from harness import GREEN, DesktopTest, note_letter, on_neck

# The pitch code sounding at each fret (rows, 0 = open) of strings 1 to 6.
FRET_PITCH = [
    [9, 12, 15, 18, 20, 23],
    [10, 12.5, 15.5, 18.5, 21, 24],
    [10.5, 13, 16, 19, 21.5, 24.5],
    [11, 14, 17, 19.5, 22, 25],
    [11.5, 14.5, 17.5, 20, 22.5, 25.5],
    [12, 15, 18, 21, 23, 26],
    [12.5, 15.5, 18.5, 21.5, 24, 26.5],
    [13, 16, 19, 22, 24.5, 27],
    [14, 17, 19.5, 22.5, 25, 28],
]


def fret_point(fret, string):
    """The middle of a fret's band (the open string's: the nut) and a string's band."""
    b = 307 if fret == 0 else 59 + 30 * (8 - fret) + 15
    return on_neck(b, 26 + 8 * (string - 1) + 4)


class Instruments(DesktopTest):
    def test_guitar(self):
        with self.start() as app:
            main, _ = app.wait_opened()
            app.choose_instrument("g")
            step = app.note_steps(app.desktop.grab(), main)[0]
            code = 30 - step
            fret, string = next((f, n) for f, row in enumerate(FRET_PITCH)
                                for n, pitch in enumerate(row, start=1) if pitch == code)
            app.click(main, *fret_point(fret, string))
            app.wait_note_colour(main, 0, step, GREEN)

    def test_note_names(self):
        with self.start() as app:
            main, _ = app.wait_opened()
            app.choose_instrument("n")
            step = app.note_steps(app.desktop.grab(), main)[0]
            app.desktop.key(note_letter(step).lower())
            app.wait_note_colour(main, 0, step, GREEN)


if __name__ == "__main__":
    unittest.main()
