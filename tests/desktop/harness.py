# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs the real Klangvik on a private X desktop and looks at it the way a
person would: Xvfb is the screen, openbox (or icewm, fluxbox or i3, with
KLANGVIK_WM naming it) the window manager and trayer the notification area; xdotool works the mouse and the keys, xwininfo and xprop
find the windows, and the outcome is read from the pixels on the screen.

Every Desktop has its own display (Xvfb picks a free number itself through
-displayfd), so tests may run side by side. Every process a Desktop starts is
ended by its pid when the Desktop closes, also when a test fails; a failing
test leaves a picture of the screen and the program's output behind.
"""

import contextlib
import ctypes
import math
import os
import re
import shutil
import struct
import subprocess
import tempfile
import time
import unittest
import zlib
from dataclasses import dataclass, replace
from pathlib import Path

BLUE = (66, 132, 247)  # the background of the main window and the chord viewer
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GREEN = (0, 255, 0)
RED = (255, 0, 0)
WOOD = (204, 102, 0)  # the guitar neck

TRAY_HEIGHT = 28
# Debian's pyatspi is for the system's own Python: the tree is read in a process of its own.
ACCESSIBLE_TREE = Path(__file__).with_name("accessible_tree")


def wait_until(condition, timeout, what, interval=0.02):
    """Polls condition until it gives something true and returns that. what
    names the condition; a callable is asked at the end, to tell what it saw."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up after {timeout} s waiting for "
                                 f"{what() if callable(what) else what}")
        time.sleep(interval)


def stays(condition, seconds=0.5):
    """True if condition holds all the while (a short, bounded look)."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not condition():
            return False
        time.sleep(0.05)
    return True


def is_dark(colour):
    return sum(colour) < 150


def near(colour, target, tolerance=16):
    """For pictures with a grain, such as the wood of the guitar neck."""
    return all(abs(a - b) <= tolerance for a, b in zip(colour, target))


# -- Pixels ---------------------------------------------------------------

class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


_xlib = ctypes.CDLL("libX11.so.6")
_xlib.XOpenDisplay.restype = ctypes.c_void_p
_xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
_xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
_xlib.XDefaultRootWindow.restype = ctypes.c_ulong
_xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_xlib.XGetImage.restype = ctypes.POINTER(_XImage)
_xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                            ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_xlib.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
_xlib.XInternAtom.restype = ctypes.c_ulong
_xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_xlib.XGetSelectionOwner.restype = ctypes.c_ulong
_xlib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                             ctypes.c_void_p]
_xlib.XFlush.argtypes = [ctypes.c_void_p]
# Xlib's own error handler ends the process; a failed request is reported by its result.
_ignore_x_error = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
_xlib.XSetErrorHandler(_ignore_x_error)
_Z_PIXMAP = 2
_ALL_PLANES = 0xFFFFFFFF


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


_CLIENT_MESSAGE = 33
_SUBSTRUCTURE_NOTIFY_AND_REDIRECT = (1 << 19) | (1 << 20)


class Image:
    """Pixels of a part of the screen, addressed in screen coordinates."""

    def __init__(self, left, top, width, height, rgb):
        self.left, self.top, self.width, self.height = left, top, width, height
        self.rgb = rgb

    def pixel(self, x, y):
        i = 3 * ((y - self.top) * self.width + (x - self.left))
        return tuple(self.rgb[i:i + 3])

    def contains_colour(self, colour):
        pattern, start = bytes(colour), 0
        while (i := self.rgb.find(pattern, start)) >= 0:
            if i % 3 == 0:
                return True
            start = i + 1
        return False

    def save_png(self, path):
        rows = b"".join(b"\0" + self.rgb[3 * self.width * y:3 * self.width * (y + 1)]
                        for y in range(self.height))

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data
                    + struct.pack(">I", zlib.crc32(kind + data)))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                               + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


# -- Windows --------------------------------------------------------------

@dataclass(frozen=True)
class Window:
    id: str  # as xdotool prints it
    x: int
    y: int
    width: int
    height: int
    name: str = ""
    override_redirect: bool = False
    kind: str = ""  # _NET_WM_WINDOW_TYPE

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    @property
    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2

    @property
    def rect(self):
        return (self.x, self.y, self.width, self.height)

    def contains(self, x, y):
        return self.x <= x < self.right and self.y <= y < self.bottom

    def inside(self, other):
        return (other.x <= self.x and self.right <= other.right
                and other.y <= self.y and self.bottom <= other.bottom)


# -- The desktop ----------------------------------------------------------

def _end(process, grace=5):
    if process is None or process.poll() is not None:
        return
    if process.stdin:  # one that ends when its input closes
        process.stdin.close()
    else:
        process.terminate()
    try:
        process.wait(grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    if process.stdout:
        process.stdout.close()


# The root window property each window manager sets last in its start.
WINDOW_MANAGERS = {"openbox": "_NET_CLIENT_LIST_STACKING(WINDOW)",
                   "icewm": "_NET_SHOWING_DESKTOP(CARDINAL)",
                   "fluxbox": "_NET_WORKAREA(CARDINAL)",
                   "i3": "I3_SOCKET_PATH(UTF8_STRING)"}


class Desktop:
    """Xvfb, a window manager (the one named, else the one KLANGVIK_WM names,
    else openbox) and, with tray, trayer on a display of their own.

    monitors, as (x, y, width, height) in device pixels, splits the screen
    into monitors the way a graphics card with two outputs does (RandR 1.5
    monitors, which Qt takes for screens and window managers read through
    Xinerama); the first is the primary one, and the notification area is on
    the lowest.
    The screen is then as large as the monitors together."""

    def __init__(self, width=1024, height=768, tray=True, window_manager=None, monitors=None):
        if monitors:
            width = max(x + w for x, _, w, _ in monitors)
            height = max(y + h for _, y, _, h in monitors)
            self.monitors = [Window(f"monitor{i}", *m) for i, m in enumerate(monitors)]
        else:
            self.monitors = [Window("monitor0", 0, 0, width, height)]
        self.width, self.height = width, height
        self.window_manager = window_manager or os.environ.get("KLANGVIK_WM") or "openbox"
        if self.window_manager not in WINDOW_MANAGERS:
            raise ValueError(f"KLANGVIK_WM: one of {', '.join(WINDOW_MANAGERS)}")
        self.with_tray = tray
        self.processes = []
        self.tray = None  # trayer while it runs
        self.tray_panel = None
        self.xdisplay = None
        self.home = Path(tempfile.mkdtemp(prefix="klangvik-desktop-"))
        # Nothing of the user's own settings may reach the window manager or Qt.
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("QT_", "XDG_", "DBUS_", "WAYLAND_", "SESSION_MANAGER"))}
        self.env.update(XDG_RUNTIME_DIR=str(self.home), XDG_CONFIG_HOME=str(self.home / "config"),
                        XDG_CACHE_HOME=str(self.home / "cache"), XDG_DATA_HOME=str(self.home / "data"))

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _spawn(self, *command, **kwargs):
        process = subprocess.Popen(command, env=self.env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def _start(self):
        read_end, write_end = os.pipe()
        try:
            # -noreset: the server must not restart between our probing clients
            self._spawn("Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset",
                        "-screen", "0", f"{self.width}x{self.height}x24", pass_fds=(write_end,))
            os.close(write_end)
            with os.fdopen(read_end) as announced:
                number = announced.readline().strip()
        except BaseException:
            os.close(read_end)
            raise
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = f":{number}"
        wait_until(lambda: self._succeeds("xdpyinfo"), 10, "the X server")
        self.xdisplay = _xlib.XOpenDisplay(self.env["DISPLAY"].encode())
        if not self.xdisplay:
            raise RuntimeError(f"cannot open display {self.env['DISPLAY']}")
        self.root = _xlib.XDefaultRootWindow(self.xdisplay)
        if len(self.monitors) > 1:
            self._split_into_monitors()

        if self.window_manager == "icewm":
            # icewm's own taskbar would be a second tray: trayer is the one
            config = self.home / "icewm"
            config.mkdir()
            (config / "preferences").write_text("ShowTaskBar=0\nTaskBarEnableSystemTray=0\n")
            self.env["ICEWM_PRIVCFG"] = str(config)
        self._spawn(*self._window_manager_command())
        # A window manager announces itself (_NET_SUPPORTING_WM_CHECK) before it
        # is ready to manage windows; a window mapped in between may stay
        # unmapped.
        wait_until(lambda: "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")
                   and WINDOW_MANAGERS[self.window_manager] in self.run("xprop", "-root"),
                   10, self.window_manager)
        if self.with_tray:
            self.start_tray()

    def _split_into_monitors(self):
        # The first monitor takes Xvfb's one output, which makes it the
        # primary; the others show no output. Sizes in millimetres at 96 dpi.
        for i, monitor in enumerate(self.monitors):
            self.run("xrandr", "--setmonitor", monitor.id,
                     f"{monitor.width}/{monitor.width * 254 // 960}x"
                     f"{monitor.height}/{monitor.height * 254 // 960}+{monitor.x}+{monitor.y}",
                     "screen" if i == 0 else "none")
        count = f"Monitors: {len(self.monitors)}"
        wait_until(lambda: count in self.run("xrandr", "--listmonitors"), 10, "the monitors")

    def monitor_of(self, window):
        """The monitor that holds the window's centre."""
        return next((m for m in self.monitors if m.contains(*window.centre)), None)

    def stacking(self):
        """The ids of the managed windows from the bottom to the top, as
        the window manager stacks them (xdotool's decimal ids)."""
        listed = self.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING").partition("#")[2]
        return [str(int(hex_id, 16)) for hex_id in re.findall(r"0x[0-9a-f]+", listed)]

    def _window_manager_command(self):
        """The window manager's command line, its settings kept in this desktop's home."""
        if self.window_manager == "fluxbox":
            # fluxbox's toolbar holds a tray of its own: trayer is the one
            init = self.home / "fluxbox-init"
            init.write_text("session.screen0.toolbar.visible: false\n")
            return ("env", f"HOME={self.home}", "fluxbox", "-rc", str(init))
        if self.window_manager == "i3":
            # no bar (its tray would be a second one) and no first-start wizard
            config = self.home / "i3-config"
            config.write_text("# i3 config file (v4)\nfont pango:monospace 8\n")
            return ("i3", "-c", str(config))
        return (self.window_manager,)

    def _tray_owner(self):
        atom = _xlib.XInternAtom(self.xdisplay, b"_NET_SYSTEM_TRAY_S0", 0)
        return _xlib.XGetSelectionOwner(self.xdisplay, atom)

    def start_tray(self):
        """Starts trayer, the notification area; it also comes when the desktop starts."""
        # Without a D-Bus session Qt puts its icon into trayer the XEmbed way.
        # On the lowest monitor: trayer reserves its height from the bottom of
        # its monitor, where the window manager takes it from the screen's.
        lowest = max(range(len(self.monitors)), key=lambda i: self.monitors[i].bottom)
        self.tray = self._spawn(
            "trayer", "--monitor", str(lowest), "--edge", "bottom", "--align", "right",
            "--widthtype", "pixel",
            "--width", "200", "--heighttype", "pixel", "--height", str(TRAY_HEIGHT),
            "--SetDockType", "true", "--SetPartialStrut", "true",
            "--transparent", "false", "--tint", "0x808080")
        wait_until(self._tray_owner, 10, "trayer")
        self.tray_panel = wait_until(lambda: self._tray_panel(), 10, "trayer's panel")

    def stop_tray(self):
        """Ends trayer; the place its panel had still counts as the tray's."""
        _end(self.tray)
        self.processes.remove(self.tray)
        self.tray = None
        wait_until(lambda: not self._tray_owner(), 10, "trayer to leave")

    def start_session_bus(self, *command):
        """Runs command under dbus-run-session, on a D-Bus session bus of its
        own that programs started afterwards join. The command prints the
        bus's address on a line when it is ready, and ends when its input
        closes, which ends the bus too. Returns the address."""
        process = subprocess.Popen(("dbus-run-session", "--") + command, env=self.env,
                                   stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, text=True)
        self.processes.append(process)
        address = process.stdout.readline().strip()
        if not address:
            raise RuntimeError(f"{command[0]} gave no session bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        return address

    def start_accessibility_bus(self):
        """A session bus for the programs started afterwards, with their
        accessibility always on: a screen reader's view of them is then read
        with accessible_tree()."""
        self.start_session_bus("sh", "-c", 'echo "$DBUS_SESSION_BUS_ADDRESS"; exec cat >/dev/null')
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

    def accessible_tree(self):
        """What a screen reader finds of the program now: (role, name, (x, y,
        width, height)) for each of its accessible objects."""
        objects = []
        for line in self._accessible_lines():
            role, name, place = (line.split("\t") + ["", ""])[:3]
            objects.append((role, name, tuple(map(int, place.split())) or None))
        return objects

    def accessible_checked(self):
        """The (role, name) of each of the program's boxes that is checked now."""
        return {tuple(fields[:2]) for line in self._accessible_lines()
                if (fields := line.split("\t"))[3:] == ["checked"]}

    def _accessible_lines(self):
        tree = subprocess.run((str(ACCESSIBLE_TREE),), env=self.env, capture_output=True,
                              text=True)
        if tree.returncode != 0:
            raise RuntimeError(f"accessible_tree: {tree.stderr}")
        return tree.stdout.splitlines()

    def _tray_panel(self):
        panels = [w for w in self.windows("trayer", by="--class") if w.height == TRAY_HEIGHT]
        return panels[0] if panels else None

    def close(self):
        if self.xdisplay:
            _xlib.XCloseDisplay(self.xdisplay)
            self.xdisplay = None
        for process in reversed(self.processes):
            _end(process)
        self.processes.clear()
        shutil.rmtree(self.home, ignore_errors=True)

    # X tools

    def run(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True).stdout

    def _succeeds(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True).returncode == 0

    def xdotool(self, *args):
        subprocess.run(("xdotool",) + tuple(str(a) for a in args), env=self.env,
                       capture_output=True, check=True)

    def window(self, window_id):
        """The window as it stands now, or None when it is not viewable."""
        info = self.run("xwininfo", "-id", str(window_id))
        if "IsViewable" not in info:
            return None

        def field(label):
            return int(re.search(label + r":\s+(-?\d+)", info).group(1))
        name = re.search(r'^xwininfo: Window id: \S+ "(.*)"$', info, re.M)
        kind = self.run("xprop", "-id", str(window_id), "_NET_WM_WINDOW_TYPE")
        return Window(window_id, field("Absolute upper-left X"), field("Absolute upper-left Y"),
                      field("Width"), field("Height"), name.group(1) if name else "",
                      "Override Redirect State: yes" in info,
                      kind.split("=")[-1].strip() if "=" in kind else "")

    def windows(self, name, by="--classname"):
        """The viewable windows of a program, by its X class name (or by=--class)."""
        # A window destroyed while xdotool walks the tree ends xdotool with an
        # X error and no list: a program's companion windows come and go.
        while True:
            search = subprocess.run(("xdotool", "search", "--onlyvisible", by, name),
                                    env=self.env, capture_output=True, text=True)
            if "X Error" not in search.stderr:
                break
        return [w for w in map(self.window, search.stdout.split()) if w]

    def sizes_until_gone(self, window, what):
        """Waits for a window to go; the (width, height) it was seen at on the way."""
        sizes = []

        def gone():
            now = self.window(window.id)
            if now:
                sizes.append((now.width, now.height))
            return now is None
        wait_until(gone, 10, what)
        return sizes

    def property(self, window, name):
        return self.run("xprop", "-id", str(window.id), name)

    def focus(self):
        """The id of the window with the keyboard focus, as xdotool prints it."""
        return self.run("xdotool", "getwindowfocus").strip()

    def describe(self, window_id):
        """A window's name and class, for messages."""
        return " ".join(self.run("xprop", "-id", str(window_id), "WM_NAME", "WM_CLASS").split())

    def close_window(self, window):
        """Asks the window manager to close the window, as a pager or a
        taskbar does (_NET_CLOSE_WINDOW); the window manager then sends the
        window WM_DELETE_WINDOW, as for Alt+F4."""
        event = _XEvent()
        message = event.xclient
        message.type, message.send_event, message.format = _CLIENT_MESSAGE, 1, 32
        message.window = int(window.id)
        message.message_type = _xlib.XInternAtom(self.xdisplay, b"_NET_CLOSE_WINDOW", 0)
        message.data[0], message.data[1] = 0, 2  # now, from a pager
        _xlib.XSendEvent(self.xdisplay, self.root, 0, _SUBSTRUCTURE_NOTIFY_AND_REDIRECT,
                         ctypes.byref(event))
        _xlib.XFlush(self.xdisplay)

    def outer(self, window):
        """The window with the frame the window manager put round it."""
        extents = self.property(window, "_NET_FRAME_EXTENTS").partition("=")[2]
        left, right, top, bottom = map(int, re.findall(r"\d+", extents)) if extents else (0,) * 4
        return replace(window, x=window.x - left, y=window.y - top,
                       width=window.width + left + right, height=window.height + top + bottom)

    def grab(self, x=0, y=0, width=None, height=None):
        """The pixels of a rectangle of the screen (all of it by default)."""
        width = self.width - x if width is None else width
        height = self.height - y if height is None else height
        x, y = max(0, x), max(0, y)
        width, height = min(width, self.width - x), min(height, self.height - y)
        image = _xlib.XGetImage(self.xdisplay, self.root, x, y, width, height,
                                _ALL_PLANES, _Z_PIXMAP)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            info = image.contents
            assert info.bits_per_pixel == 32 and info.byte_order == 0, "expected 32-bit BGRX"
            raw = ctypes.string_at(info.data, info.bytes_per_line * height)
            stride = info.bytes_per_line
        finally:
            _xlib.XDestroyImage(image)
        if stride != 4 * width:
            raw = b"".join(raw[r * stride:r * stride + 4 * width] for r in range(height))
        rgb = bytearray(3 * width * height)
        rgb[0::3], rgb[1::3], rgb[2::3] = raw[2::4], raw[1::4], raw[0::4]
        return Image(x, y, width, height, bytes(rgb))

    # Mouse and keys. xdotool returns once the server has taken the input, so
    # the next command sees it done (mousemove --sync would wait in vain when
    # the pointer stands there already). A button is held a moment, as a hand
    # holds it: Qt misses a press and release that arrive together.

    def move(self, x, y):
        self.xdotool("mousemove", x, y)

    def click(self, x, y, button=1):
        self.xdotool("mousemove", x, y, "mousedown", button, "sleep", "0.05", "mouseup", button)

    def key(self, *keys):
        self.xdotool("key", "--delay", 50, *keys)


# -- The program ----------------------------------------------------------

MAIN_SIZE = (440, 256)      # after the opening animation
KEYBOARD_SIZE = (720, 144)  # after its opening animation
VIEWER_WIDTH = 180          # the chord viewer, opened
MENU_BUTTON = (44, 15)      # picMenu at (4, 4), 80 x 22
TITLE_PICTURE = (348, 9)    # picTitle at (310, 1), 77 x 17
HELP_BUTTON = (426, 13)     # picHelp at (417, 4), 19 x 19
NECK = (28, 148, 380, 100)  # picGitarr
ANSWER_BOX = (84, 184)      # inside txtNotnamn at (52, 168), 65 x 33
ABOUT_TITLE = "Om Klangvik"
# The variables that choose the program's language, and the choice of the
# tests that do not choose: the program's own, whatever the runner's locale.
LANGUAGE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")
SWEDISH = {"LANG": "sv_SE.UTF-8"}


def note_left(i, signature=0):
    """A note's left edge; after a key signature `signature` px wide the four
    bars share what is left of the staff evenly."""
    if not signature:
        return 92 + 16 * (i % 4) + 76 * (i // 4)
    bar = (386 - 82 - signature) / 4
    return math.floor(82 + signature + bar * (i // 4) + (10 + 16 * (i % 4)) * bar / 76 + 0.5)


def note_top(step):
    return 4 * step + 26


def on_neck(b, a):
    """A point (b, a) of the neck picture with its headstock on the right, on the
    neck as guitar mode first shows it, turned headstock left; main window pixels."""
    left, top, width, height = NECK
    return left + width - b, top + height - a


def white_key_centre(k):
    """A point of white key k below the black keys (57 px) and above its end (97 px)."""
    return 24 + 24 * k + 12, 24 + 80


def white_key_of_step(step):
    # the natural note at step s has pitch code 30 - s; white key k has code k + 3
    return 27 - step


def note_letter(step):
    return "CDEFGAB"[(30 - step) % 7]


class Klangvik:
    """The program under test, started on a Desktop."""

    def __init__(self, desktop, program, scale=1, language=None, address_space=None):
        """address_space limits the program's address space, in bytes
        (prlimit --as), so that a runaway cannot eat the machine."""
        self.desktop, self.program, self.scale = desktop, Path(program), scale
        self.language = language or SWEDISH
        self.address_space = address_space
        self.artifacts = Path(os.environ.get("KLANGVIK_DESKTOP_ARTIFACTS")
                              or Path(tempfile.gettempdir()) / "klangvik-desktop-artifacts")
        self.process = None

    def __enter__(self):
        env = {k: v for k, v in self.desktop.env.items() if k not in LANGUAGE_VARIABLES}
        env.update(self.language, QT_QPA_PLATFORM="xcb", LC_CTYPE="C.UTF-8")
        if self.scale != 1:
            env["QT_SCALE_FACTOR"] = str(self.scale)
        self.log = tempfile.TemporaryFile()
        command = [str(self.program)]
        if self.address_space:
            command = ["prlimit", f"--as={self.address_space}", "--"] + command
        self.process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        return self

    def __exit__(self, kind, error, trace):
        if kind is not None and not isinstance(error, unittest.SkipTest):
            self._leave_evidence()
        _end(self.process)
        self.log.close()

    def _leave_evidence(self):
        self.artifacts.mkdir(parents=True, exist_ok=True)
        stem = self.artifacts / f"{os.environ.get('KLANGVIK_DESKTOP_TEST', 'failure')}-{os.getpid()}"
        try:
            self.desktop.grab().save_png(f"{stem}.png")
        except Exception as error:  # the evidence must not hide the failure
            print(f"no screen picture: {error}")
        Path(f"{stem}.log").write_text(self.output())
        print(f"screen and program output left in {stem}.png and {stem}.log")

    # Coordinates: window positions are device pixels, layouts are in the
    # program's own (logical) pixels.

    def at(self, window, x, y):
        return round(window.x + x * self.scale), round(window.y + y * self.scale)

    def px(self, n):
        return n * self.scale

    # Windows

    def windows(self):
        return self.desktop.windows(self.program.name)

    def _managed(self):
        return [w for w in self.windows() if not w.override_redirect and not self._in_tray(w)]

    def _in_tray(self, window):
        panel = self.desktop.tray_panel
        return panel is not None and window.inside(panel)

    def main(self):
        return next((w for w in self._managed() if w.name == "Klangvik"), None)

    def keyboard(self):
        return next((w for w in self._managed() if w.width == self.px(KEYBOARD_SIZE[0])), None)

    def named(self, name):
        return next((w for w in self.windows() if w.name == name), None)

    def about(self):
        return next((w for w in self._managed() if w.name.startswith(ABOUT_TITLE)), None)

    def viewer(self):
        others = (w for w in self._managed() if w.name != "Klangvik"
                  and w.width != self.px(KEYBOARD_SIZE[0]) and not w.name.startswith(ABOUT_TITLE))
        return next(others, None)

    def tray_icon(self):
        return next((w for w in self.windows() if self._in_tray(w)), None)

    def menus(self):
        """The pop-up menus open now: Qt marks them only as override-redirect."""
        return [w for w in self.windows() if w.override_redirect and not self._in_tray(w)
                and "TOOLTIP" not in w.kind]

    def keyboard_place(self, main):
        """Where the keyboard hangs: below the main window, centred on it."""
        width, height = map(self.px, KEYBOARD_SIZE)
        return main.x - (width - self.px(MAIN_SIZE[0])) // 2, main.bottom, width, height

    def wait_opened(self):
        """Waits for the opening: the main window and the keyboard at their full heights."""
        def opened():
            main, keyboard = self.main(), self.keyboard()
            if (main and keyboard and main.height == self.px(MAIN_SIZE[1])
                    and keyboard.height == self.px(KEYBOARD_SIZE[1])):
                return main, keyboard
            return None
        return wait_until(opened, 20, "the main window and the keyboard to open")

    # Working the program

    def click(self, window, x, y, button=1):
        self.desktop.click(*self.at(window, x, y), button=button)

    def choose(self, *letters):
        """Opens the menu with its button and goes down its entries by their access letters."""
        self.click(self.main(), *MENU_BUTTON)
        self._wait_menus(1)
        for depth, letter in enumerate(letters, start=2):
            self.desktop.key(letter)
            self._wait_menus(depth if depth <= len(letters) else 0)

    def choose_instrument(self, letter):
        """Chooses "&Gitarr" (g) or "&Notnamn" (n); waits for the keyboard to
        close and the guitar neck or the answer box to show."""
        main = self.main()
        self.choose("i", letter)
        point, shows = {"g": (on_neck(100, 33), lambda colour: near(colour, WOOD)),
                        "n": (ANSWER_BOX, lambda colour: colour == WHITE)}[letter]
        x, y = self.at(main, *point)
        wait_until(lambda: self.keyboard() is None and shows(self.desktop.grab(x, y, 1, 1)
                                                             .pixel(x, y)),
                   10, f"the instrument {letter} to show")

    def open_viewer(self):
        """Opens the chord viewer ("Ackord&visaren") and waits for it to open fully."""
        self.choose("v")
        return wait_until(lambda: (v := self.viewer()) and v.width == self.px(VIEWER_WIDTH) and v,
                          10, lambda: f"the chord viewer to open, not {self.windows()}")

    def _wait_menus(self, count):
        wait_until(lambda: len(self.menus()) == count, 10, f"{count} open menu(s)")

    def drag(self, window, grab, offset, button=1):
        """Drags a window by the point grab of it, offset (dx, dy) in device
        pixels, with a mouse button, and returns it where it landed."""
        desktop = self.desktop
        x, y = self.at(window, *grab)
        dx, dy = offset
        desktop.move(x, y)
        desktop.xdotool("mousedown", button)
        try:
            for n in range(1, 11):
                desktop.move(x + dx * n // 10, y + dy * n // 10)
                time.sleep(0.02)

            def arrived():
                now = desktop.window(window.id)
                if now and (now.x, now.y) == (window.x + dx, window.y + dy):
                    return now
                # the window manager may have taken over the move after the
                # first motions: show it the end point once more
                desktop.move(x + dx + 1, y + dy)
                desktop.move(x + dx, y + dy)
                return None
            return wait_until(arrived, 10, "the window to follow the pointer")
        finally:
            desktop.xdotool("mouseup", button)

    # Reading the main window

    def note_steps(self, image, main, signature=0):
        """The staff step of each of the sixteen notes."""
        return [self._note_step(image, main, i, signature) for i in range(16)]

    def _note_step(self, image, main, i, signature):
        # The note is the one step whose middle 5 x 5 pixels are all filled;
        # staff and ledger lines fill one row of them at most.
        for step in range(28):
            block = {image.pixel(*self.at(main, note_left(i, signature) + dx,
                                          note_top(step) + dy))
                     for dx in range(2, 7) for dy in range(2, 7)}
            if BLUE not in block:
                return step
        raise AssertionError(f"note {i} not found on the staff")

    def note_point(self, main, i, step, signature=0):
        # two rows above the middle, clear of any ledger line through the note
        return self.at(main, note_left(i, signature) + 4, note_top(step) + 2)

    def note_colour(self, image, main, i, step, signature=0):
        return image.pixel(*self.note_point(main, i, step, signature))

    def note_colours(self, main, steps):
        image = self.desktop.grab()
        return [self.note_colour(image, main, i, s) for i, s in enumerate(steps)]

    def wait_note_colour(self, main, i, step, colour, signature=0):
        def coloured():
            return self.note_colour(self.desktop.grab(), main, i, step, signature) == colour
        wait_until(coloured, 10, f"note {i} to turn {colour}")

    # Reading the keyboard

    def white_key_colour(self, keyboard, k):
        x, y = self.at(keyboard, *white_key_centre(k))
        return self.desktop.grab(x, y, 1, 1).pixel(x, y)

    def resident_memory(self):
        """The program's resident memory now, in bytes."""
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        return int(re.search(r"^VmRSS:\s+(\d+) kB", status, re.M).group(1)) * 1024

    def output(self):
        """What the program has written so far."""
        self.log.seek(0)
        return self.log.read().decode(errors="replace")


class DesktopTest(unittest.TestCase):
    """A test that starts the program on a desktop of its own with start()."""

    scale = 1
    screen = (1024, 768)
    monitors = None  # ((x, y, width, height), ...) in logical pixels: see Desktop
    window_manager = None  # the harness's choice (KLANGVIK_WM, else openbox)
    address_space = None   # the program's limit in bytes, if any

    def program(self):
        """The program KLANGVIK names; what it leaves on a failure is named after this test."""
        program = os.environ.get("KLANGVIK")
        if not program:
            self.fail("KLANGVIK names the program to test")
        os.environ["KLANGVIK_DESKTOP_TEST"] = self.id()
        return program

    @contextlib.contextmanager
    def start(self, program=None, tray=True, language=None):
        """The program (by default the one KLANGVIK names) running on a new
        desktop; with tray false the desktop starts without a notification area.
        language: the variables of LANGUAGE_VARIABLES to run it with (Swedish)."""
        program = program or self.program()
        os.environ["KLANGVIK_DESKTOP_TEST"] = self.id()  # a program given here too
        width, height = self.screen
        monitors = self.monitors and [tuple(round(n * self.scale) for n in m)
                                      for m in self.monitors]
        with Desktop(round(width * self.scale), round(height * self.scale), tray,
                     self.window_manager, monitors) as desktop, \
                Klangvik(desktop, program, self.scale, language, self.address_space) as app:
            yield app
