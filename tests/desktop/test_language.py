# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program on a real desktop speaks the user's language: Swedish, its
own, to Swedish users and in the C locale, English to everyone else.

The menus are read as a StatusNotifier host reads them (over D-Bus, so that
their captions come whole, access letters included), the boxes by their
window titles. The pop-up menu on the screen and the verdict are compared as
pictures: the same in every Swedish run, another in every English one.

Needs Debian's python3-dbus, which is for /usr/bin/python3."""

import os
import unittest
from pathlib import Path

from harness import (GREEN, HELP_BUTTON, MENU_BUTTON, Desktop, DesktopTest, Klangvik, note_letter,
                     stays, wait_until)
from test_statusnotifier import WATCHER, SEPARATOR, StatusNotifierIcon, shown_entries

SWEDISH = {
    "menu": ["&Starta om", "Ackord&visaren", "&Instrument", "&Klaver", "&Förtecken", "To&nart",
             "S&tatistik", "S&para framsteg", "Öva svaga t&oner", "&Ljud", "&Mikrofon", "&Dölj", "&Avsluta"],
    "instruments": ["&Gitarr", "&Piano", "&Notnamn"],
    "result": "Resultat",
    "about": "Om Klangvik 1.4",
}
ENGLISH = {
    "menu": ["&Restart", "&Chord viewer", "&Instrument", "C&lef", "&Accidentals", "&Key",
             "S&tatistics", "Save &progress", "Practise &weak notes", "&Sound", "&Microphone", "&Hide", "E&xit"],
    "instruments": ["&Guitar", "&Piano", "&Note names"],
    "result": "Result",
    "about": "About Klangvik 1.4",
}
# The language variables, and the language the program speaks with them.
CASES = [
    ({"LANG": "sv_SE.UTF-8"}, SWEDISH),
    ({"LANG": "C.UTF-8"}, SWEDISH),
    ({"LANG": "en_US.UTF-8", "LANGUAGE": "sv:en"}, SWEDISH),
    ({"LANG": "en_US.UTF-8"}, ENGLISH),
    ({"LANG": "de_DE.UTF-8"}, ENGLISH),
]
VERDICT = (132, 168, 304, 40)  # the caption right of the answer box, main window pixels


def menu_captions(layout):
    """The captions of the exported menu's entries, and of its instrument
    submenu (the first submenu)."""
    entries = [entry for entry in shown_entries(layout) if entry != SEPARATOR]
    instruments = next(value for _, value in entries if isinstance(value, list))
    return [caption for caption, _ in entries], [caption for caption, _ in instruments]


class Language(DesktopTest):
    def test_menus_verdict_and_boxes_in_the_users_language(self):
        artifacts = Path(os.environ.get("KLANGVIK_DESKTOP_ARTIFACTS", "."))
        artifacts.mkdir(parents=True, exist_ok=True)
        shown = []  # (language, the pictures of the pop-up menus and of the verdict "right")
        for variables, language in CASES:
            name = "-".join(v.split(".")[0].replace(":", "") for v in variables.values())
            with self.subTest(variables), Desktop(tray=False) as desktop:
                address = desktop.start_session_bus(str(WATCHER))
                with Klangvik(desktop, self.program(), language=variables) as app:
                    main, _ = app.wait_opened()
                    self.assertEqual(main.name, "Klangvik")
                    icon = StatusNotifierIcon(address)
                    try:
                        self.assertEqual(menu_captions(icon.layout()),
                                         (language["menu"], language["instruments"]))
                    finally:
                        icon.close()

                    # the pop-up menu with its instrument submenu open ("i" in
                    # both languages, as is "n" for the note names below)
                    app.click(main, *MENU_BUTTON)
                    wait_until(lambda: len(app.menus()) == 1, 10, "the pop-up menu")
                    desktop.key("i")
                    menus = wait_until(lambda: len(menus := app.menus()) == 2 and menus, 10,
                                       "the instrument submenu")
                    pictures = [self.steady(desktop, menu.rect)
                                for menu in sorted(menus, key=lambda menu: menu.x)]
                    for i, picture in enumerate(pictures):
                        picture.save_png(str(artifacts / f"menu-{i}-{name}.png"))
                    desktop.key("Escape", "Escape")
                    wait_until(lambda: not app.menus(), 10, "the menus to close")
                    app.choose_instrument("n")
                    steps = app.note_steps(desktop.grab(), main)
                    for i, step in enumerate(steps):
                        app.desktop.key(note_letter(step).lower())
                        if i == 0:
                            app.wait_note_colour(main, 0, step, GREEN)
                            verdict = self.steady(
                                desktop, (*app.at(main, *VERDICT[:2]), *map(app.px, VERDICT[2:])))
                            verdict.save_png(str(artifacts / f"verdict-{name}.png"))
                            shown.append((language, pictures + [verdict]))
                        elif i < 15:
                            app.wait_note_colour(main, i, step, GREEN)
                    box = wait_until(lambda: app.named(language["result"]), 10,
                                     lambda: f"the box {language['result']}, not {app.windows()}")
                    self.assertIsNotNone(box)
                    app.desktop.key("Return")
                    wait_until(lambda: not app.named(language["result"]), 10, "the box to close")

                    app.click(main, *HELP_BUTTON)
                    about = wait_until(
                        lambda: next((w for w in app.windows() if w.name.endswith("Klangvik 1.4")
                                      and stays(lambda: desktop.window(w.id) == w, 0.2)), None),
                        10, "the About window")
                    self.assertEqual(about.name, language["about"])
                    # the credits typed out (above the pulsing line), for a look
                    text = (about.x, about.y, about.width, 118)
                    wait_until(lambda: (seen := desktop.grab(*text).rgb) and stays(
                        lambda: desktop.grab(*text).rgb == seen, 1.0), 20, "the credits typed out")
                    desktop.grab(*about.rect).save_png(str(artifacts / f"about-{name}.png"))

        # The menus and the verdict look the same wherever the language is the
        # same, and each differs between the languages.
        for what, i in (("the pop-up menu", 0), ("the instrument submenu", 1), ("the verdict", 2)):
            with self.subTest(what):
                swedish = {bytes(pictures[i].rgb) for language, pictures in shown
                           if language is SWEDISH}
                english = {bytes(pictures[i].rgb) for language, pictures in shown
                           if language is ENGLISH}
                self.assertEqual((len(swedish), len(english)), (1, 1))
                self.assertNotEqual(swedish, english)

    @staticmethod
    def steady(desktop, rect):
        """The picture of a part of the screen, once it has stopped changing."""
        wait_until(lambda: (seen := desktop.grab(*rect).rgb) and stays(
            lambda: desktop.grab(*rect).rgb == seen, 0.3), 10, f"{rect} to settle")
        return desktop.grab(*rect)


if __name__ == "__main__":
    unittest.main()
