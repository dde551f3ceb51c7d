"""cmake --install: one program folder with the chord file beside the
executable, a launcher in bin, and the desktop entry, icons and AppStream
data a desktop needs."""

import os
import re
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

from harness import DesktopTest

APP_ID = "org.klangvik.Klangvik"
ICON_SIZES = (16, 32, 48)
EXPECTED = {
    "bin/klangvik",
    "lib/klangvik/klangvik",
    "lib/klangvik/ackord.dat",
    "lib/klangvik/klangvik_rtmidi.so",
    f"share/applications/{APP_ID}.desktop",
    f"share/metainfo/{APP_ID}.metainfo.xml",
    "share/icons/hicolor/scalable/apps/klangvik.svg",
} | {f"share/icons/hicolor/{n}x{n}/apps/klangvik.png" for n in ICON_SIZES}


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

            # Started through the launcher, the program still finds its chord
            # file: the chord viewer's command works.
            with self.start(root / "bin/klangvik") as app:
                app.wait_opened()
                app.open_viewer()


if __name__ == "__main__":
    unittest.main()
