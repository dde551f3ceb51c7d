# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Keys and C clefs, chosen through the pop-up menu and answered on a real X
desktop: in a key a note sounds as its signature says, the C clefs' rounds are
answered like any other, a random key changes from round to round, and C
major on the three first staves looks exactly as it always has."""

import struct
import unittest
import zlib
from pathlib import Path

from harness import (GREEN, RED, DesktopTest, note_left, note_letter, wait_until,
                     white_key_centre)
from test_drill import answer_round
from test_instruments import FRET_PITCH, fret_point

SCREENSHOTS = Path(__file__).resolve().parents[2] / "docs" / "screenshots"
BAND_BOX_COLUMNS = (24, 37)
SHARP_WIDTH = 10  # a sharp's room in the signature: G major's is 10 px wide
# The left edges of the black keys by the pitch code they sound.
BLACK_KEY_LEFT = {3.5: 40, 4.5: 64, 5.5: 88, 7.5: 136, 8.5: 160, 10.5: 208, 11.5: 232,
                  12.5: 256, 14.5: 304, 15.5: 328, 17.5: 376, 18.5: 400, 19.5: 428,
                  21.5: 472, 22.5: 496, 24.5: 544, 25.5: 568, 26.5: 592, 28.5: 640,
                  29.5: 664}


def black_key_centre(code):
    return BLACK_KEY_LEFT[code] + 8, 24 + 28


def read_png(path):
    """Width, height and RGB bytes of a picture the harness saved (8-bit RGB,
    rows unfiltered)."""
    data = path.read_bytes()
    width, height = struct.unpack(">II", data[16:24])
    chunks, at = b"", 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"IDAT":
            chunks += data[at + 8:at + 8 + length]
        at += 12 + length
    raw = zlib.decompress(chunks)
    stride = 3 * width + 1
    assert all(raw[y * stride] == 0 for y in range(height)), "filtered rows"
    return width, height, b"".join(raw[y * stride + 1:(y + 1) * stride] for y in range(height))


class Keys(DesktopTest):
    def answer_until_both_f_answers(self, app, main, answer):
        """Answers G major rounds right, but for the first F-step note that
        comes, answered with F sharp, and the next, answered with F: the one
        right, the other wrong. `answer(step, code)` gives the pitch code."""
        pending = [True, False]  # right with F sharp, then wrong with F
        for _ in range(6):
            steps = app.note_steps(app.desktop.grab(), main, SHARP_WIDTH)
            for i, step in enumerate(steps):
                code = 30 - step
                colour = GREEN
                if note_letter(step) == "F":
                    if pending and not pending[0]:
                        colour = RED
                    else:
                        code += 0.5
                    if pending:
                        pending.pop(0)
                answer(step, code)
                if i < 15:
                    app.wait_note_colour(main, i, step, colour, SHARP_WIDTH)
            if not pending:
                return
            wait_until(lambda: app.named("Resultat"), 10, "the result box")
            app.desktop.key("Return")
            wait_until(lambda: not app.named("Resultat"), 10, "the result box to close")
        self.fail("no two F-step notes in six rounds")

    def test_g_major_on_the_piano(self):
        with self.start() as app:
            main, keyboard = app.wait_opened()
            app.choose("n", "g")

            def press(step, code):
                # white key k sounds pitch code k + 3
                app.click(keyboard, *(black_key_centre(code) if code % 1
                                      else white_key_centre(int(code) - 3)))
            self.answer_until_both_f_answers(app, main, press)

    def test_g_major_on_the_neck(self):
        with self.start() as app:
            main, _ = app.wait_opened()
            app.choose_instrument("g")
            app.choose("n", "g")

            def fret(step, code):
                place = next((f, n) for f, row in enumerate(FRET_PITCH)
                             for n, pitch in enumerate(row, start=1) if pitch == code)
                app.click(main, *fret_point(*place))
            self.answer_until_both_f_answers(app, main, fret)

    def test_alto_and_tenor_rounds(self):
        with self.start() as app:
            main, keyboard = app.wait_opened()
            for letter in "at":
                app.choose("k", letter)
                answer_round(self, app, main, keyboard)

    def test_random_key_changes_between_rounds(self):
        with self.start() as app:
            main, _ = app.wait_opened()
            app.choose("n", "s")
            first_bar_lines = set()
            for _ in range(6):
                image = app.desktop.grab()
                # The first bar line: the first column black from the top line of
                # the grand staff to its bottom line; a key's signature moves it.
                column = next(x for x in range(150, 240)
                              if all(max(image.pixel(*app.at(main, x, y))) < 64
                                     for y in range(54, 135)))
                first_bar_lines.add(column)
                app.choose("s")  # Starta om: a new round, a new key
            self.assertGreater(len(first_bar_lines), 1)

    def test_c_major_on_the_first_three_staves_as_always(self):
        """Every pixel of the main window but the notes' columns is as in the
        screenshots taken before keys and C clefs; but for the band boxes,
        which were drawn anew after those pictures were taken."""
        with self.start() as app:
            main, _ = app.wait_opened()
            for letter, name in (None, "main-both.png"), ("g", "main-gklav.png"), \
                                ("f", "main-fklav.png"):
                if letter:
                    app.choose("k", letter)
                width, height, before = read_png(SCREENSHOTS / name)
                self.assertEqual((width, height), (main.width, main.height))
                skipped = set(range(*BAND_BOX_COLUMNS))
                for i in range(16):
                    skipped.update(range(note_left(i) - 10, note_left(i) + 13))

                def differing():
                    image = app.desktop.grab(main.x, main.y, main.width, main.height)
                    return [(x, y) for y in range(height) for x in range(width)
                            if x not in skipped and image.pixel(main.x + x, main.y + y)
                            != tuple(before[3 * (y * width + x):3 * (y * width + x) + 3])]
                wait_until(lambda: not differing(), 5,
                           lambda: f"{name}: {len(differing())} pixels differ, "
                                   f"the first {differing()[:5]}")


if __name__ == "__main__":
    unittest.main()
