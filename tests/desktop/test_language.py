# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program on a real desktop speaks the user's language: Swedish, its
own, to Swedish users and in the C locale, English to everyone else."""

import os
import unittest
from pathlib import Path

from harness import HELP_BUTTON, Desktop, DesktopTest, Klangvik, stays, wait_until

# The language variables, and the title the About window has in that language.
CASES = [
    ({"LANG": "sv_SE.UTF-8"}, "Om Klangvik 1.4"),
    ({"LANG": "C.UTF-8"}, "Om Klangvik 1.4"),
    ({"LANG": "en_US.UTF-8", "LANGUAGE": "sv:en"}, "Om Klangvik 1.4"),
    ({"LANG": "en_US.UTF-8"}, "About Klangvik 1.4"),
    ({"LANG": "de_DE.UTF-8"}, "About Klangvik 1.4"),
]


class Language(DesktopTest):
    def test_about_window_in_the_users_language(self):
        artifacts = Path(os.environ.get("KLANGVIK_DESKTOP_ARTIFACTS", "."))
        with Desktop(*self.screen) as desktop:
            for language, title in CASES:
                with self.subTest(language), \
                        Klangvik(desktop, self.program(), language=language) as app:
                    main, _ = app.wait_opened()
                    self.assertEqual(main.name, "Klangvik")
                    app.click(main, *HELP_BUTTON)
                    about = wait_until(
                        lambda: next((w for w in app.windows() if w.name.endswith("Klangvik 1.4")
                                      and stays(lambda: desktop.window(w.id) == w, 0.2)), None),
                        10, "the About window")
                    self.assertEqual(about.name, title)
                    # the credits typed out (above the pulsing line), for a look
                    text = (about.x, about.y, about.width, 118)
                    wait_until(lambda: (seen := desktop.grab(*text).rgb) and stays(
                        lambda: desktop.grab(*text).rgb == seen, 1.0), 20, "the credits typed out")
                    artifacts.mkdir(parents=True, exist_ok=True)
                    desktop.grab(*about.rect).save_png(
                        str(artifacts / f"about-{language['LANG'].split('.')[0]}.png"))


if __name__ == "__main__":
    unittest.main()
