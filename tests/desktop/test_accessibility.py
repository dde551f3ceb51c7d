# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Klangvik as a screen reader meets it: the program's tree on the AT-SPI bus
of a session bus of the test's own. Every button, check box and text shown
has a name; the keys, the band boxes and the notes are named as the screen
shows them.

Needs Debian's python3-pyatspi, which is for /usr/bin/python3; it reaches the
bus named by DBUS_SESSION_BUS_ADDRESS, so it is imported once that is set."""

import os
import time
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


def on_the_bus(test, check):
    """Runs check(app) with Klangvik on an accessibility bus of its own, which
    this process reads too."""
    with Desktop() as desktop:
        desktop.start_accessibility_bus()
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = desktop.env["DBUS_SESSION_BUS_ADDRESS"]
        with Klangvik(desktop, test.program()) as app:
            check(app)


def klangvik_on_the_bus():
    """The program's tree on the AT-SPI bus, once it is there."""
    import pyatspi
    return wait_until(lambda: next((a for a in pyatspi.Registry.getDesktop(0)
                                    if a is not None and a.name == "klangvik"), None),
                      20, "klangvik on the AT-SPI bus")


class ScreenReader(DesktopTest):
    def test_every_control_named_and_the_keys_bands_and_notes_as_shown(self):
        on_the_bus(self, self.check_tree)

    def check_tree(self, app):
        import pyatspi
        desktop = app.desktop
        main, _ = app.wait_opened()
        tree = klangvik_on_the_bus()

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
        def notes():
            """The notes' items, without the items of the words spoken."""
            return [name for name in shown(pyatspi.ROLE_LIST_ITEM) if name.startswith("Ton ")]
        wait_until(lambda: notes()[:2] == [wanted[0] + ", rätt", wanted[1] + ", frågas"],
                   10, lambda: f"the notes named as answered, not {notes()[:2]}")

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


class Heard(DesktopTest):
    """What a screen reader speaks on its own: the focus moving. Each step of
    the piano's and the neck's cursors, and each answer, moves the focus to
    an item named by the key, the fret, or the verdict and the note now asked."""

    def test_cursor_steps_and_answers_move_the_focus_with_their_words(self):
        on_the_bus(self, self.check_heard)

    def check_heard(self, app):
        import pyatspi
        from gi.repository import GLib
        desktop = app.desktop
        main, _ = app.wait_opened()
        wait_until(lambda: desktop.focus() == main.id, 10, "the keys in the main window")
        klangvik_on_the_bus()
        heard = []

        def focused(event):
            if event.detail1:
                try:
                    heard.append(event.source.name)
                except Exception:  # gone already
                    heard.append(None)
        pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")

        def listen(seconds=0.5):
            """Takes the events that come within the time."""
            context, end = GLib.MainContext.default(), time.monotonic() + seconds
            while time.monotonic() < end:
                while context.iteration(False):
                    pass
                time.sleep(0.02)

        def hear(*keys):
            """The words of the focus moves the keys make, one key at a time:
            an item's name is read when its event comes, and two moves later
            the item says something else."""
            listen()
            said = []
            for key in keys:
                heard.clear()
                desktop.key(key)
                wait_until(lambda: listen(0.05) or heard, 10, f"a focus move after {key}")
                listen(0.1)
                said += heard
            return said

        steps = app.note_steps(desktop.grab(), main)
        self.assertEqual(hear("Home", "Right", "Right", "Left"),
                         ["F2", "F♯2/G♭2", "G2", "F♯2/G♭2"])

        # The first note right, the second wrong a key off.
        keys = ["Right"] * key_names().index(step_name(steps[0]))
        self.assertEqual(hear("Home", *keys, "Return")[-1], "Rätt. Ton 2 av 16.")
        right = key_names().index(step_name(steps[1]))
        keys = ["Right"] * (right + 1 if right < len(key_names()) - 1 else right - 1)
        self.assertEqual(hear("Home", *keys, "Return")[-1],
                         f"Fel, rätt svar är {step_name(steps[1])}. Ton 3 av 16.")

        app.choose_instrument("g")
        wait_until(lambda: desktop.focus() == main.id, 10, "the keys in the main window")
        self.assertEqual(hear("Home", "Right", "Up"),
                         ["Sträng 6 öppen: E3", "Sträng 6, band 1: F3",
                          "Sträng 5, band 1: A♯3/B♭3"])
        pyatspi.Registry.deregisterEventListener(focused, "object:state-changed:focused")


class MenuRead(DesktopTest):
    """The menu opened from the keyboard as a screen reader hears it: the
    window that had the keys is activated before the first entry takes the
    focus, never after; a checkable entry is a check box, one of a choice a
    radio button, each with its checked state; an entry with a submenu has
    that submenu as its child and is marked expandable."""

    def test_menu_keys_entries_and_submenus(self):
        on_the_bus(self, self.check_menu)

    def check_menu(self, app):
        import pyatspi
        from gi.repository import GLib
        desktop = app.desktop
        main, keyboard = app.wait_opened()
        wait_until(lambda: desktop.focus() == main.id, 10, "the keys in the main window")
        klangvik_on_the_bus()
        heard = []

        def event(event):
            if event.type.startswith("object:state-changed:focused") and not event.detail1:
                return
            try:
                source, state = event.source, event.source.getState()
                heard.append({"event": event.type.split(":")[0], "role": source.getRoleName(),
                              "name": source.name,
                              "checked": state.contains(pyatspi.STATE_CHECKED),
                              "expandable": state.contains(pyatspi.STATE_EXPANDABLE),
                              "index": source.getIndexInParent(),
                              "children": [c.getRoleName() for c in source]})
            except Exception:  # gone already
                heard.append(None)
        events = ("object:state-changed:focused", "window:activate")
        for kind in events:
            pyatspi.Registry.registerEventListener(event, kind)

        def listen(seconds):
            context, end = GLib.MainContext.default(), time.monotonic() + seconds
            while time.monotonic() < end:
                while context.iteration(False):
                    pass
                time.sleep(0.02)

        def hear(key):
            """What a key makes heard, until nothing more comes."""
            listen(0.3)
            heard.clear()
            desktop.key(key)
            wait_until(lambda: listen(0.05) or any(h and h["event"] == "object" for h in heard),
                       10, f"a focus move after {key}")
            listen(0.5)
            return list(heard)

        def focused(key):
            said = [h for h in hear(key) if h and h["event"] == "object"]
            self.assertEqual(len(said), 1, said)
            self.assertGreaterEqual(said[0]["index"], 0, f"no place in its menu: {said[0]}")
            return said[0]

        # From the main window, then from the keyboard window: whatever the
        # window system reports as the menu takes the keys comes first.
        for keys in ("shift+F10", "F6", "Menu"):
            if keys == "F6":
                desktop.key(keys)
                wait_until(lambda: desktop.focus() == keyboard.id, 10, "the keys in the keyboard")
                continue
            said = [(h["event"], h["name"]) for h in hear(keys) if h]
            self.assertEqual(said[-1], ("object", "Starta om"), f"the first entry heard last: {said}")
            if keys == "Menu":
                break
            entry = focused("Down")
            self.assertEqual((entry["role"], entry["name"], entry["checked"]),
                             ("check box", "Ackordvisaren", False))
            entry = focused("Down")
            self.assertEqual((entry["role"], entry["name"], entry["expandable"], entry["children"]),
                             ("menu item", "Instrument", True, ["popup menu"]))
            self.assertEqual([(e["role"], e["name"], e["checked"])
                              for e in map(focused, ("Right", "Down"))],
                             [("radio button", "Gitarr", False), ("radio button", "Piano", True)])
            desktop.key("Escape", "Escape")
            app._wait_menus(0)
            wait_until(lambda: desktop.focus() == main.id, 10, "the keys back in the main window")
        for kind in events:
            pyatspi.Registry.deregisterEventListener(event, kind)


if __name__ == "__main__":
    unittest.main()
