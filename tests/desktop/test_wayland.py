# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Klangvik as a native Wayland client (QT_QPA_PLATFORM=wayland) under the
tiling sway, headless: the companion windows are children of the main window
and float, the main window floats at its own size instead of being tiled over
the screen, and one line on standard error tells that the compositor places
the windows there."""

import json
import os
import re
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from harness import ABOUT_TITLE, KEYBOARD_SIZE, MAIN_SIZE, SWEDISH, VIEWER_WIDTH, _end, wait_until

# A request of the program to the compositor, as WAYLAND_DEBUG=client prints it.
REQUEST = re.compile(r"^\[\s*[\d.]+\]\s+->\s+xdg_toplevel@(\d+)\.(\w+)\((.*)\)$")
PROTOCOL_LINE = re.compile(r"^\[\s*[\d.]+\]")
STATISTICS_TITLE = "Statistik"


class Sway:
    """sway with its headless backend on a socket of its own; wtype types on
    the virtual keyboard it offers. sway refuses to run as root: there it
    runs as nobody."""

    def __init__(self, width=1024, height=768):
        self.width, self.height = width, height
        self.home = Path(tempfile.mkdtemp(prefix="klangvik-sway-"))
        self.process = None
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(self.home),
                    "XDG_RUNTIME_DIR": str(self.home)}

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _start(self):
        sway = shutil.which("sway")
        if not sway:
            raise unittest.SkipTest("sway is not installed")
        config = self.home / "config"
        config.write_text(f"output HEADLESS-1 resolution {self.width}x{self.height}\n"
                          "xwayland disable\n")
        command = [sway, "-c", str(config)]
        if os.geteuid() == 0:
            shutil.chown(self.home, "nobody", "nogroup")
            shutil.chown(config, "nobody", "nogroup")
            command = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"] + command
        self.log = self.home / "sway.log"
        env = dict(self.env, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1",
                   WLR_RENDERER="pixman")
        with open(self.log, "w") as log:
            self.process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                            stdout=log, stderr=subprocess.STDOUT)

        def ready():
            if self.process.poll() is not None:
                raise unittest.SkipTest(f"sway does not start here: "
                                        f"{self.log.read_text().strip().splitlines()[-1:]}")
            sockets = list(self.home.glob("wayland-[0-9]")), list(self.home.glob("sway-ipc.*"))
            return all(sockets) and sockets
        displays, ipc = wait_until(ready, 10, "sway")
        self.env.update(WAYLAND_DISPLAY=displays[0].name, SWAYSOCK=str(ipc[0]))
        wait_until(lambda: self._succeeds("swaymsg", "-t", "get_version"), 10, "sway's IPC")

    def _succeeds(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True).returncode == 0

    def close(self):
        _end(self.process)
        shutil.rmtree(self.home, ignore_errors=True)

    def views(self):
        """Every window on the screen: (title, floating, (width, height))."""
        tree = json.loads(subprocess.run(("swaymsg", "-r", "-t", "get_tree"), env=self.env,
                                         capture_output=True, text=True, check=True).stdout)
        found = []

        def walk(node, floating):
            if node.get("pid"):
                rect = node["rect"]
                found.append((node.get("name") or "", floating, (rect["width"], rect["height"])))
            for child in node.get("nodes", []):
                walk(child, floating)
            for child in node.get("floating_nodes", []):
                walk(child, True)
        walk(tree, False)
        return found

    def type(self, *arguments):
        """Types on sway's virtual keyboard, wtype's arguments."""
        subprocess.run(("wtype",) + arguments, env=self.env, capture_output=True, check=True)

    def client(self, program, home, log):
        """The program as a client of this compositor, with a home and
        runtime folder of its own, telling its requests to the compositor
        (WAYLAND_DEBUG); all it prints goes to log."""
        env = dict(SWEDISH, PATH=self.env["PATH"], HOME=home, XDG_RUNTIME_DIR=home,
                   XDG_CONFIG_HOME=f"{home}/config", XDG_DATA_HOME=f"{home}/data",
                   WAYLAND_DISPLAY=str(self.home / self.env["WAYLAND_DISPLAY"]),
                   QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client", LC_CTYPE="C.UTF-8")
        return subprocess.Popen((program,), env=env, stdin=subprocess.DEVNULL, stdout=log,
                                stderr=subprocess.STDOUT)


def toplevels(output):
    """The program's windows as it made them, in order: [title, parent id or
    None, id]. An id may be taken again once its window is gone."""
    made, current = [], {}
    for line in output.splitlines():
        if "get_toplevel(new id xdg_toplevel@" in line:
            number = line.rsplit("@", 1)[1].rstrip(")")
            current[number] = ["", None, number]
            made.append(current[number])
        elif (request := REQUEST.match(line)) and request.group(1) in current:
            number, name, argument = request.groups()
            if name == "set_title":
                current[number][0] = argument.strip('"')
            elif name == "set_parent":
                current[number][1] = re.sub(r"\D", "", argument) or None
    return made


class NativeWayland(unittest.TestCase):
    def test_companions_float_as_children_of_the_main_window(self):
        program = os.environ.get("KLANGVIK")
        if not program:
            self.fail("KLANGVIK names the program to test")
        with Sway() as sway, tempfile.TemporaryDirectory() as home, \
                tempfile.TemporaryFile() as log:
            app = sway.client(program, home, log)
            try:
                self.check_windows(sway)
            except BaseException:
                log.seek(0)
                print(log.read().decode(errors="replace")[-4000:])
                raise
            finally:
                _end(app)
            log.seek(0)
            output = log.read().decode(errors="replace")

        # One line of the program's own, among its requests to the compositor.
        own = [line for line in output.splitlines() if not PROTOCOL_LINE.match(line)]
        self.assertEqual(len(own), 1, own)
        self.assertIn("Wayland", own[0])
        self.assertIn("QT_QPA_PLATFORM=xcb", own[0])

        windows = toplevels(output)
        main = [w for w in windows if w[0] == "Klangvik"]
        self.assertEqual(len(main), 1, windows)
        _, main_parent, main_id = main[0]
        self.assertIsNone(main_parent)
        others = [w for w in windows if w is not main[0]]
        self.assertEqual(sorted(title for title, _, _ in others),
                         sorted(["klangvik", "klangvik", STATISTICS_TITLE, ABOUT_TITLE + " 1.4"]))
        for title, parent, _ in others:
            self.assertEqual(parent, main_id, f"{title} is not the main window's child")

    def check_windows(self, sway):
        def floating(count):
            """The windows on the screen once there are count, all floating."""
            now = sway.views()
            return len(now) == count and all(f for _, f, _ in now) and now

        def sizes(views):
            return sorted(size for _, _, size in views)
        # the main window and the keyboard, open at their sizes
        wait_until(lambda: (now := floating(2)) and sizes(now) == sorted([MAIN_SIZE, KEYBOARD_SIZE]),
                   20, lambda: f"the main window and the keyboard, floating: {sway.views()}")
        # "S&tatistik", "Ackord&visaren" and the About window (F1), through
        # the menu key in whichever window has the keys
        sway.type("-s", "500", "-k", "Menu", "-s", "400", "t", "-s", "800",
                  "-k", "Menu", "-s", "400", "v", "-s", "800", "-k", "F1", "-s", "300")
        viewer = (VIEWER_WIDTH, 221)
        wait_until(lambda: (now := floating(5)) and viewer in sizes(now)
                   and dict((t, s) for t, _, s in now).get("Klangvik") == MAIN_SIZE,
                   20, lambda: f"five floating windows, the main one at its size: {sway.views()}")


if __name__ == "__main__":
    unittest.main()
