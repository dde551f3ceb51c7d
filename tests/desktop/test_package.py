# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Debian package: CPack builds it, lintian finds nothing wrong with it,
and the program unpacked from it runs and finds its chord file.

Package.test_build makes the package that the other two look at (a CTest
fixture), in KLANGVIK_PACKAGE_DIR."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from harness import DesktopTest


def package_dir():
    return Path(os.environ["KLANGVIK_PACKAGE_DIR"])


def the_package():
    packages = list(package_dir().glob("*.deb"))
    if len(packages) != 1:
        raise AssertionError(f"expected one package in {package_dir()}, found {packages}")
    return packages[0]


class Package(DesktopTest):
    def test_build(self):
        build = os.environ["KLANGVIK_BUILD"]
        shutil.rmtree(package_dir(), ignore_errors=True)
        result = subprocess.run(["cpack", "-G", "DEB", "-B", str(package_dir()),
                                 "--config", f"{build}/CPackConfig.cmake"],
                                cwd=build, capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        the_package()

    def test_lintian(self):
        # Debian's own profile, as for a package in the archive. Errors and
        # warnings fail; information and pedantic notes are only shown. The
        # package carries its overrides, each with its reason (lintian's
        # --show-overrides would count them as failures again).
        result = subprocess.run(["lintian", "--fail-on", "error,warning", "--display-info",
                                 "--pedantic", "--tag-display-limit", "0",
                                 str(the_package())],
                                capture_output=True, text=True)
        print(result.stdout, end="")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertNotRegex(result.stdout, r"(?m)^[EW]: ")

    def test_unpacked_program_runs(self):
        with tempfile.TemporaryDirectory() as scratch:
            root = Path(scratch)
            subprocess.run(["dpkg", "-x", str(the_package()), scratch], check=True)
            # The launcher leads to the program, and the program finds its
            # chord file beside itself: the chord viewer's command is there
            # and opens the viewer.
            with self.start(root / "usr/bin/klangvik") as app:
                app.wait_opened()
                app.open_viewer()


if __name__ == "__main__":
    unittest.main()
