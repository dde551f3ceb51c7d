# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""cmake --install: one program folder with the chord file beside the
executable, a launcher in bin, the desktop entry, icons and AppStream data a
desktop needs, and the manual page and the Debian documentation."""

import os
import re
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

from harness import DesktopTest

APP_ID = "io.github.klangvik.Klangvik"
ICON_SIZES = (16, 32, 48)
EXPECTED = {
    "bin/klangvik",
    "lib/klangvik/klangvik",
    "lib/klangvik/ackord.dat",
    "lib/klangvik/modules/klangvik_rtmidi.so",
    f"share/applications/{APP_ID}.desktop",
    f"share/metainfo/{APP_ID}.metainfo.xml",
    f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
    "share/man/man1/klangvik.1.gz",
    "share/man/sv/man1/klangvik.1.gz",
    "share/doc/klangvik/copyright",
    "share/doc/klangvik/changelog.Debian.gz",
    "share/lintian/overrides/klangvik",
} | {f"share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in ICON_SIZES}
# The AppStream screenshots are the repository's own pictures, published here.
SCREENSHOTS_URL = "https://raw.githubusercontent.com/klangvik/klangvik/main/"


def png_size(path):
    header = Path(path).read_bytes()[:24]
    assert header[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is no PNG"
    return struct.unpack(">II", header[16:24])


def desktop_entry(path):
    return dict(re.findall(r"^(\w+)=(.*)$", Path(path).read_text(), re.M))


class Install(DesktopTest):
    def test_installed_layout(self):
        build, source = os.environ["KLANGVIK_BUILD"], Path(os.environ["KLANGVIK_SOURCE"])
        with tempfile.TemporaryDirectory() as prefix:
            root = Path(prefix)
            subprocess.run(["cmake", "--install", build, "--prefix", prefix],
                           check=True, capture_output=True)

            installed = {str(p.relative_to(root)) for p in root.rglob("*") if not p.is_dir()}
            self.assertEqual(installed, EXPECTED)
            self.assertEqual(os.readlink(root / "bin/klangvik"), "../lib/klangvik/klangvik")
            self.assertTrue(os.access(root / "bin/klangvik", os.X_OK))
            self.assertEqual((root / "lib/klangvik/ackord.dat").read_bytes(),
                             (source / "data/ackord.dat").read_bytes())

            entry_file = root / f"share/applications/{APP_ID}.desktop"
            validation = subprocess.run(["desktop-file-validate", str(entry_file)],
                                        capture_output=True, text=True)
            self.assertEqual((validation.returncode, validation.stdout), (0, ""))
            entry = desktop_entry(entry_file)
            self.assertEqual(entry["Exec"].split()[0], "klangvik")  # the launcher's name
            for n in ICON_SIZES:
                icon = root / f"share/icons/hicolor/{n}x{n}/apps/{entry['Icon']}.png"
                self.assertEqual(png_size(icon), (n, n))

            metainfo = root / f"share/metainfo/{APP_ID}.metainfo.xml"
            validation = subprocess.run(["appstreamcli", "validate", "--no-net", str(metainfo)],
                                        capture_output=True, text=True)
            self.assertEqual(validation.returncode, 0, validation.stdout)
            self.assertIn(f'<launchable type="desktop-id">{entry_file.name}</launchable>',
                          metainfo.read_text())
            screenshots = re.findall(r"<image>(.*?)</image>", metainfo.read_text())
            self.assertTrue(screenshots)
            for url in screenshots:
                with self.subTest(screenshot=url):
                    self.assertTrue(url.startswith(SCREENSHOTS_URL))
                    self.assertTrue((source / url.removeprefix(SCREENSHOTS_URL)).is_file())

            # Started through the launcher, the program still finds its chord
            # file: the chord viewer's command works.
            with self.start(root / "bin/klangvik") as app:
                app.wait_opened()
                app.open_viewer()


if __name__ == "__main__":
    unittest.main()
