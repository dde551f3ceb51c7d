# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program's command line, without a display: --version, --help in the
user's language, and one line instead of Qt's abort when there is no display
to show the windows on."""

import os
import subprocess
import unittest
from pathlib import Path

PROGRAM = os.environ["KLANGVIK"]
SWEDISH_USAGE = "Användning: klangvik"
ENGLISH_USAGE = "Usage: klangvik"


def silent_display():
    """A display no X server runs on."""
    n = 99
    while Path(f"/tmp/.X11-unix/X{n}").exists() or Path(f"/tmp/.X{n}-lock").exists():
        n += 1
    return f":{n}"


def run(*arguments, **environment):
    """The program in an environment of only the given variables."""
    return subprocess.run([PROGRAM, *arguments], env=environment, capture_output=True,
                          text=True, timeout=30)


class CommandLine(unittest.TestCase):
    def test_version(self):
        for arguments in (["--version"], ["--frobnicate", "--version"], ["--version", "--help"]):
            with self.subTest(arguments):
                answer = run(*arguments, LANG="sv_SE.UTF-8")
                self.assertEqual((answer.returncode, answer.stdout, answer.stderr),
                                 (0, "Klangvik 1.4\n", ""))

    def test_help_in_the_users_language(self):
        cases = [
            ({"LANG": "sv_SE.UTF-8"}, SWEDISH_USAGE),
            ({"LANG": "en_US.UTF-8"}, ENGLISH_USAGE),
            ({"LANG": "de_DE.UTF-8"}, ENGLISH_USAGE),
            ({"LANG": "C.UTF-8"}, SWEDISH_USAGE),
            ({"LANG": "POSIX"}, SWEDISH_USAGE),
            ({}, SWEDISH_USAGE),
            ({"LANG": "en_US.UTF-8", "LANGUAGE": "sv:en"}, SWEDISH_USAGE),
            ({"LANG": "sv_SE.UTF-8", "LANGUAGE": "de:en"}, ENGLISH_USAGE),
            ({"LANG": "en_US.UTF-8", "LC_ALL": "sv_SE.UTF-8"}, SWEDISH_USAGE),
            ({"LANG": "sv_SE.UTF-8", "LC_MESSAGES": "en_GB.UTF-8"}, ENGLISH_USAGE),
        ]
        for environment, usage in cases:
            with self.subTest(environment):
                answer = run("--help", **environment)
                self.assertEqual((answer.returncode, answer.stderr), (0, ""))
                self.assertTrue(answer.stdout.startswith(usage), answer.stdout)
                self.assertIn("--version", answer.stdout)

    def test_no_display_is_one_line_and_exit_1(self):
        cases = [
            ({"LANG": "sv_SE.UTF-8"}, "ingen skärm", "DISPLAY"),
            ({"LANG": "en_US.UTF-8"}, "no display", "DISPLAY"),
            # a Wayland session without XWayland
            ({"LANG": "en_US.UTF-8", "WAYLAND_DISPLAY": "wayland-0"}, "no display", "DISPLAY"),
            ({"LANG": "en_US.UTF-8", "QT_QPA_PLATFORM": "wayland"}, "no display",
             "WAYLAND_DISPLAY"),
        ]
        for environment, words, variable in cases:
            for arguments in ([], ["--frobnicate", "file"]):
                with self.subTest(environment=environment, arguments=arguments):
                    answer = run(*arguments, **environment)
                    self.assertEqual((answer.returncode, answer.stdout), (1, ""))
                    self.assertEqual(len(answer.stderr.splitlines()), 1, answer.stderr)
                    self.assertIn(words, answer.stderr)
                    self.assertIn(f"{variable} ", answer.stderr)

    def test_display_that_does_not_answer_is_one_line_and_exit_1(self):
        display = silent_display()
        cases = [
            ({"LANG": "sv_SE.UTF-8"}, "svarar inte"),
            ({"LANG": "en_US.UTF-8"}, "does not answer"),
            # a Wayland session: the program asks for XWayland
            ({"LANG": "en_US.UTF-8", "WAYLAND_DISPLAY": "wayland-0"}, "does not answer"),
        ]
        for environment, words in cases:
            with self.subTest(environment=environment):
                answer = run(DISPLAY=display, **environment)
                self.assertEqual((answer.returncode, answer.stdout), (1, ""))
                self.assertEqual(len(answer.stderr.splitlines()), 1, answer.stderr)
                self.assertIn(words, answer.stderr)
                self.assertIn(f" {display} ", answer.stderr)


if __name__ == "__main__":
    unittest.main()
