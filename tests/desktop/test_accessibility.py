# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Klangvik as a screen reader meets it: the program's tree on the AT-SPI bus
of a session bus of the test's own. Every button, check box and text shown
has a name; the keys, the band boxes and the notes are named as the screen
shows them.

Needs Debian's python3-pyatspi, which is for /usr/bin/python3; it reaches the
bus named by DBUS_SESSION_BUS_ADDRESS, so it is imported once that is set."""

import os
import unittest

from harness import GREEN, Desktop, DesktopTest, Klangvik, note_letter, wait_until

BANDS = ["E6–G5", "F5–C5", "B4–E4", "D4–A3", "G3–C3", "B2–F2"]
# The letters with a black key above them, and the letter of that key's flat.
SHARPS = {"C": "D", "D": "E", "F": "G", "G": "A", "A": "B"}


def key_names():
    """The 48 keys from F2 to E6, low to high, the black ones by both names."""
    names = []
    for code in range(3, 31):
        letter, octave = "CDEFGAB"[code % 7], code // 7 + 2
        names.append(f"{letter}{octave}")
        if letter in SHARPS and code < 30:
            names.append(f"{letter}♯{octave}/{SHARPS[letter]}♭{octave}")
    return names


def step_name(step):
    """The name of the natural note at a staff step."""
    return f"{note_letter(step)}{(30 - step) // 7 + 2}"


class ScreenReader(DesktopTest):
    def test_every_control_named_and_the_keys_bands_and_notes_as_shown(self):
        with Desktop() as desktop:
            address = desktop.start_session_bus(
                "sh", "-c", 'echo "$DBUS_SESSION_BUS_ADDRESS"; exec cat >/dev/null')
            os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
            desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            with Klangvik(desktop, self.program()) as app:
                self.check_tree(app)

    def check_tree(self, app):
        import pyatspi
        desktop = app.desktop
        main, _ = app.wait_opened()
        tree = wait_until(lambda: next((a for a in pyatspi.Registry.getDesktop(0)
                                        if a is not None and a.name == "klangvik"), None),
                          20, "klangvik on the AT-SPI bus")

        def showing(node):
            for child in node:
                if child is None:
                    continue
                if child.getState().contains(pyatspi.STATE_SHOWING):
                    yield child.getRole(), child.name
                yield from showing(child)

        def shown(role):
            return [name for r, name in showing(tree) if r == role]

        nodes = list(showing(tree))
        windows = {name for role, name in nodes if role in (pyatspi.ROLE_FRAME,
                                                             pyatspi.ROLE_WINDOW)}
        self.assertLessEqual({"Klangvik", "Klaviatur"}, windows)
        named = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TEXT,
                 pyatspi.ROLE_ENTRY)
        self.assertEqual([str(role) for role, name in nodes if role in named and not name], [],
                         "controls without a name")

        buttons = [name for role, name in nodes if role == pyatspi.ROLE_PUSH_BUTTON]
        self.assertEqual(len(key_names()), 48)
        self.assertLessEqual(set(key_names()), set(buttons))
        self.assertLessEqual({"Meny", "Om Klangvik"}, set(buttons))
        self.assertEqual([name for role, name in nodes if role == pyatspi.ROLE_CHECK_BOX], BANDS)

        steps = app.note_steps(desktop.grab(), main)
        wanted = [f"Ton {i + 1} av 16: {step_name(step)}" for i, step in enumerate(steps)]
        self.assertEqual(shown(pyatspi.ROLE_LIST_ITEM)[:16],
                         [wanted[0] + ", frågas"] + wanted[1:])

        # The first note answered on the piano from the keyboard: right, the next asked.
        desktop.key("Home", *["Right"] * key_names().index(step_name(steps[0])), "Return")
        app.wait_note_colour(main, 0, steps[0], GREEN)
        wait_until(lambda: shown(pyatspi.ROLE_LIST_ITEM)[:2]
                   == [wanted[0] + ", rätt", wanted[1] + ", frågas"],
                   10, lambda: f"the notes named as answered, not {shown(pyatspi.ROLE_LIST_ITEM)[:2]}")

        # About: a dialog whose whole text is read while the typing has only begun.
        def every(node):
            for child in node:
                if child is not None:
                    yield child
                    yield from every(child)

        desktop.key("F1")
        wait_until(app.about, 10, "the About window")
        about = wait_until(lambda: next((a for a in every(tree) if a.getRole()
                                         == pyatspi.ROLE_DIALOG and a.name == "Om Klangvik"),
                                        None), 5, "the About dialog")
        texts = [a.name for a in every(about) if a.getRole() == pyatspi.ROLE_LABEL
                 and a.name.startswith("Om Klangvik ")]
        self.assertEqual(len(texts), 1, texts)
        self.assertRegex(texts[0], r"^Om Klangvik \S+\. Programmering - .*\. © \d{4} Klangvik-teamet$")
        self.assertIn("OK", [a.name for a in every(about)
                             if a.getState().contains(pyatspi.STATE_FOCUSED)])


if __name__ == "__main__":
    unittest.main()
