# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Klangvik as a screen reader meets it: the program's tree on the AT-SPI bus
of a session bus of the test's own. Every button, check box and text shown
has a name; the keys, the band boxes and the notes are named as the screen
shows them.

Needs Debian's python3-pyatspi, which is for /usr/bin/python3."""

import os
import re
import unittest

from harness import Desktop, DesktopTest, Klangvik, note_letter, wait_until

BANDS = ["E6–G5", "F5–C5", "B4–E4", "D4–A3", "G3–C3", "B2–F2"]
SHARPS = {"C": "D", "D": "E", "F": "G", "G": "A", "A": "B"}


def key_names():
    """The 48 keys from F2 to E6 by pitch, the black ones by both names."""
    names = []
    for code in range(3, 31):
        letter, octave = "CDEFGAB"[code % 7], code // 7 + 2
        names.append(f"{letter}{octave}")
        if letter in SHARPS and code < 30:
            upper = SHARPS[letter]
            names.append(f"{letter}♯{octave}/{upper}♭{octave + (letter == 'B')}")
    return names


def step_name(step):
    code = 30 - step
    return f"{note_letter(step)}{code // 7 + 2}"


class ScreenReader(DesktopTest):
    def walk(self, node, found):
        """Every showing accessible below node, with its role and name."""
        import pyatspi
        for child in node:
            if child is None:
                continue
            if child.getState().contains(pyatspi.STATE_SHOWING):
                found.append(child)
            self.walk(child, found)
        return found

    def application(self, pyatspi):
        desktop = pyatspi.Registry.getDesktop(0)
        return next((a for a in desktop if a is not None and a.name == "klangvik"), None)

    def test_every_control_named_and_the_keys_bands_and_notes_as_shown(self):
        with Desktop() as desktop:
            address = desktop.start_session_bus(
                "sh", "-c", 'echo "$DBUS_SESSION_BUS_ADDRESS"; exec cat >/dev/null')
            # The program joins the bus with its accessibility on; so does pyatspi.
            os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
            desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            with Klangvik(desktop, self.program()) as app:
                self.check_tree(app)

    def check_tree(self, app):
        desktop = app.desktop
        if True:
            import pyatspi
            main, _ = app.wait_opened()
            tree = wait_until(lambda: self.application(pyatspi), 20, "klangvik on the AT-SPI bus")

            def shown():
                return [(a.getRole(), a.name) for a in self.walk(tree, [])]
            nodes = shown()

            windows = {name for role, name in nodes if role in (pyatspi.ROLE_FRAME,
                                                                 pyatspi.ROLE_WINDOW)}
            self.assertLessEqual({"Klangvik", "Klaviatur"}, windows)
            named_roles = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TEXT,
                           pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT)
            unnamed = [pyatspi.Registry.getRoleName(role) if hasattr(pyatspi.Registry,
                       "getRoleName") else role for role, name in nodes
                       if role in named_roles and not name]
            self.assertEqual(unnamed, [], "controls without a name")

            buttons = [name for role, name in nodes if role == pyatspi.ROLE_PUSH_BUTTON]
            self.assertLessEqual(set(key_names()), set(buttons))
            self.assertEqual(len(key_names()), 48)
            self.assertIn("Meny", buttons)
            self.assertEqual([n for r, n in nodes if r == pyatspi.ROLE_CHECK_BOX], BANDS)

            steps = app.note_steps(desktop.grab(), main)
            notes = [n for r, n in nodes if r == pyatspi.ROLE_LIST_ITEM and n.startswith("Ton ")]
            wanted = [f"Ton {i + 1} av 16: {step_name(s)}" + (", frågas" if i == 0 else "")
                      for i, s in enumerate(steps)]
            self.assertEqual(notes, wanted)

            # The first note answered from the keyboard: right, and the second asked.
            distance_keys = key_names().index(step_name(steps[0]))
            desktop.key("Home", *["Right"] * distance_keys, "Return")
            app.wait_note_colour(main, 0, steps[0], (0, 255, 0))
            notes = wait_until(
                lambda: [n for r, n in shown() if r == pyatspi.ROLE_LIST_ITEM
                         and re.match(r"Ton [12] av", n)] == [wanted[0][:-len(", frågas")]
                                                           + ", rätt", wanted[1] + ", frågas"],
                10, "the answered note named right and the next asked")


if __name__ == "__main__":
    unittest.main()
