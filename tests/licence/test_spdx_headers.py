# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""tools/spdx_headers on a small tree of its own: the lines in each kind of
file's comments, in the right place, once; what it cannot mark is named."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(os.environ.get("KLANGVIK_SOURCE", Path(__file__).parents[2])) / "tools/spdx_headers"

# Split, so that licence tools do not take these for this file's own.
COPYRIGHT = "SPDX-" "FileCopyrightText: 2026 Klangvik developers"
LICENSE = "SPDX-" "License-Identifier: GPL-3.0-or-later"
PNG = b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR"

# file, text before, text after the script has run
MARKED = [
    ("drill/pitch.h", "#pragma once\n",
     f"// {COPYRIGHT}\n// {LICENSE}\n\n#pragma once\n"),
    ("drill/version.h.in", "#pragma once\n",
     f"// {COPYRIGHT}\n// {LICENSE}\n\n#pragma once\n"),
    ("app/CMakeLists.txt", "# The program.\nadd_executable(k main.cpp)\n",
     f"# {COPYRIGHT}\n# {LICENSE}\n\n# The program.\nadd_executable(k main.cpp)\n"),
    ("scripts/run", "#!/usr/bin/env bash\nset -e\n",
     f"#!/usr/bin/env bash\n# {COPYRIGHT}\n# {LICENSE}\n\nset -e\n"),
    ("tests/test_a.py", '"""Doc."""\n',
     f'# {COPYRIGHT}\n# {LICENSE}\n\n"""Doc."""\n'),
    ("app.metainfo.xml", '<?xml version="1.0"?>\n<component/>\n',
     f'<?xml version="1.0"?>\n<!-- {COPYRIGHT} -->\n<!-- {LICENSE} -->\n\n<component/>\n'),
    ("docs/klangvik.1.in", ".TH K 1\n",
     f'.\\" {COPYRIGHT}\n.\\" {LICENSE}\n\n.TH K 1\n'),
    ("README.md", "\n# Title\n",
     f"<!-- {COPYRIGHT} -->\n<!-- {LICENSE} -->\n\n# Title\n"),
    # half a header is completed, not repeated
    ("a.cpp", f"// {LICENSE}\n\nint x;\n",
     f"// {COPYRIGHT}\n// {LICENSE}\n\nint x;\n"),
    # a marked file stays as it is, whatever else its top says
    ("b.cpp", f"// {COPYRIGHT} and others\n// {LICENSE}\nint x;\n",
     f"// {COPYRIGHT} and others\n// {LICENSE}\nint x;\n"),
    # the licence texts need no lines, nor do ignored files
    ("LICENSE", "GNU GENERAL PUBLIC LICENSE\n", "GNU GENERAL PUBLIC LICENSE\n"),
    ("LICENSES/OFL-1.1.txt", "SIL\n", "SIL\n"),
    ("build/x.cpp", "int x;\n", "int x;\n"),
]


class Tree:
    def __init__(self, files):
        self.dir = tempfile.TemporaryDirectory()
        self.root = Path(self.dir.name)
        subprocess.run(["git", "init", "-q", self.dir.name], check=True)
        self.write(".gitignore", f"# {COPYRIGHT}\n# {LICENSE}\n/build/\n")
        for name, content in files.items():
            self.write(name, content)

    def write(self, name, content):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        if isinstance(content, bytes):
            path.write_bytes(content)
        else:
            path.write_text(content)

    def read(self, name):
        return (self.root / name).read_text()

    def run(self, *args):
        return subprocess.run([str(SCRIPT), *args], cwd=self.root, capture_output=True, text=True)


class SpdxHeaders(unittest.TestCase):
    def tree(self, files):
        tree = Tree(files)
        self.addCleanup(tree.dir.cleanup)
        return tree

    def test_marks_each_kind_once(self):
        tree = self.tree({name: before for name, before, _ in MARKED})
        first = tree.run()
        self.assertEqual(first.returncode, 0, first.stderr)
        for name, _, after in MARKED:
            with self.subTest(file=name):
                self.assertEqual(tree.read(name), after)
        again = tree.run()
        self.assertEqual((again.returncode, again.stdout), (0, ""))
        self.assertEqual(tree.run("--check").returncode, 0)

    def test_names_what_it_cannot_mark_unless_dep5_covers_it(self):
        files = {"assets/a.png": PNG, "docs/b.png": PNG, "CMakePresets.json": "{}\n",
                 "data/chords.dat": "A,x02220\n", "data/latin1.dat": b"\xc5,x\n",
                 "main.cpp": "int main() {}\n", "data/notes.txt": "plain\n"}
        tree = self.tree(files)
        tree.write(".reuse/dep5", "Format: https://www.debian.org/doc/packaging-manuals/"
                                  "copyright-format/1.0/\n\n"
                                  "Files: assets/*\n data/chords.dat\n"
                                  "Copyright: 2026 Klangvik developers\n"
                                  "License: GPL-3.0-or-later\n")
        check = tree.run("--check")
        self.assertEqual(check.returncode, 1)
        named = {line.split(":")[0] for line in check.stderr.splitlines()}
        self.assertEqual(named, {"main.cpp", "docs/b.png", "CMakePresets.json",
                                 "data/latin1.dat", "data/notes.txt"})
        self.assertEqual(tree.read("main.cpp"), "int main() {}\n")  # --check changes nothing

        marking = tree.run()
        self.assertEqual(marking.returncode, 1)
        named = {line.split(":")[0] for line in marking.stderr.splitlines()}
        self.assertEqual(named, {"docs/b.png", "CMakePresets.json", "data/latin1.dat",
                                 "data/notes.txt"})
        self.assertTrue(tree.read("main.cpp").startswith(f"// {COPYRIGHT}\n"))
        self.assertEqual(tree.read("CMakePresets.json"), "{}\n")

    def test_only_the_paths_given(self):
        tree = self.tree({"scripts/a.sh": "echo\n", "app/main.cpp": "int main() {}\n"})
        self.assertEqual(tree.run("scripts").returncode, 0)
        self.assertIn(LICENSE, tree.read("scripts/a.sh"))
        self.assertEqual(tree.read("app/main.cpp"), "int main() {}\n")


if __name__ == "__main__":
    unittest.main()
