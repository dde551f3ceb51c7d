# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The chord viewer beside the main window, on a real X desktop."""

import re
import unittest
from pathlib import Path

from harness import DesktopTest, is_dark


def first_chord(path, key):
    """Name and fingering of the first chord of a key in a chord file written
    one record a line."""
    fields = re.split(r",|\r?\n", Path(path).read_text(encoding="latin-1"))
    for name, fingering in zip(fields[0::2], fields[1::2]):
        if name.strip().startswith(key):
            return name.strip(), fingering.strip()
    raise AssertionError(f"no {key} chord in {path}")


def string_x(n):
    return 56 + 12 * (n - 1)


def dot_middle(n, fret):
    return 48 + 12 * (n - 1) + 8, 83 + 16 * (fret - 1) + 5


class ChordViewer(DesktopTest):
    def test_opens_beside_the_main_window_with_the_first_a_chord(self):
        with self.start() as app:
            main, _ = app.wait_opened()
            viewer = app.open_viewer()
            self.assertEqual((viewer.x, viewer.y), (main.right, main.y))

            name, fingering = first_chord(app.program.parent / "ackord.dat", "A")
            image = app.desktop.grab()

            def dark(x, y):
                return is_dark(image.pixel(*app.at(viewer, x, y)))

            def has_dot(n, fret):
                # a dot covers both sides of its string; a bare string only itself
                x, y = dot_middle(n, fret)
                return dark(x - 3, y) and dark(x + 3, y)
            thick = int(fingering[0])
            for n, mark in enumerate(fingering[1:], start=1):
                with self.subTest(chord=name, string=n, mark=mark):
                    dots = [f for f in range(1, 9) if has_dot(n, f)]
                    self.assertEqual(dots, [int(mark)] if mark in "12345678" else [])
                    self.assertEqual(dark(string_x(n), 68), mark == "x", "cross above the nut")
                    # row 94: below a first-fret dot, above the first fret wire
                    width = sum(dark(x, 94) for x in range(string_x(n) - 2, string_x(n) + 3))
                    self.assertEqual(width, 3 if n == thick else 1, "string width")


if __name__ == "__main__":
    unittest.main()
