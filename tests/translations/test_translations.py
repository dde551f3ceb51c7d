# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The translations are complete: no entry unfinished or vanished, none a
text of the sources lacks, and every translation keeps its text's
placeholders."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

SOURCE = Path(os.environ.get("KLANGVIK_SOURCE", Path(__file__).parents[2]))
TS_FILES = sorted((SOURCE / "translations").glob("*.ts"))


def messages(ts):
    """(context, source, translation element) of every entry of a .ts file."""
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source"), message.find("translation")


def entries_of_type(ts, kinds):
    return [f"{context}: {source!r} ({translation.get('type')})"
            for context, source, translation in messages(ts)
            if translation.get("type") in kinds]


class Translations(unittest.TestCase):
    def test_no_entry_unfinished_or_vanished(self):
        self.assertTrue(TS_FILES)
        for ts in TS_FILES:
            with self.subTest(ts.name):
                self.assertEqual(entries_of_type(ts, {"unfinished", "vanished", "obsolete"}), [])

    def test_every_text_of_the_sources_is_translated(self):
        with tempfile.TemporaryDirectory() as folder:
            copies = [shutil.copy(ts, folder) for ts in TS_FILES]
            subprocess.run([SOURCE / "scripts/update-translations", *copies], check=True)
            for copy in copies:
                with self.subTest(Path(copy).name):
                    self.assertEqual(entries_of_type(copy, {"unfinished"}), [])

    def test_placeholders_kept(self):
        for ts in TS_FILES:
            for context, source, translation in messages(ts):
                with self.subTest(ts=ts.name, context=context, source=source):
                    self.assertEqual(sorted(re.findall(r"%\d", translation.text or "")),
                                     sorted(re.findall(r"%\d", source)))
                    self.assertEqual("&" in (translation.text or ""), "&" in source)


if __name__ == "__main__":
    unittest.main()
