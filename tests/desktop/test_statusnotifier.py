# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The notification-area icon where a StatusNotifier host shows it (KDE
Plasma, the xfce4 panel, LXQt, GNOME's AppIndicator). Such a host shows the
icon's own menu on a right click, so the icon exports the command menu over
D-Bus (DBusMenu); a left click sends Activate. The host here is a watcher on a
session bus of the test's own, and the test does what the host would.

Needs Debian's python3-dbus, which is for /usr/bin/python3."""

import contextlib
import unittest
from pathlib import Path

import dbus

from harness import BLUE, Desktop, DesktopTest, Klangvik, stays, wait_until

WATCHER = Path(__file__).with_name("statusnotifier_watcher")
WATCHER_NAME = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
DBUSMENU = "com.canonical.dbusmenu"
SEPARATOR = "-"
# The keys as the menu shows them: the letters the other entries leave free
# are given out in order.
KEYS = ["&C-dur / a-moll", "&G-dur / e-moll", "&D-dur / h-moll", "&A-dur / fiss-moll",
        "&E-dur / ciss-moll", "&H-dur / giss-moll", "F&iss-dur / diss-moll",
        "Ciss-d&ur / aiss-moll", "&F-dur / d-moll", "&B-dur / g-moll", "Ess-du&r / c-moll",
        "Ass-dur / f-&moll", "Dess-dur / b-m&oll", "Gess-dur / ess-mo&ll", "Cess-dur / ass-moll"]


def command_menu(instrument):
    """The entries of the pop-up menu as it shows them with the instrument
    chosen and nothing else changed: captions with "&" before the access
    letter, then True or False for a check mark, or a submenu's entries."""
    instruments = [(name, name == instrument) for name in ("&Gitarr", "&Piano", "&Notnamn")]
    # the guitar alone can be turned
    rotate = [("&Rotera gitarr", False)] if instrument == "&Gitarr" else []
    return ([("&Starta om", None), ("Ackord&visaren", False), ("&Instrument", instruments),
             ("&Klaver", [("&Båda", True), ("&G-Klav", False), ("&F-Klav", False),
                          ("&Altklav", False), ("&Tenorklav", False)]),
             ("&Förtecken", [("&Korsförtecken", False), ("&B-Förtecken", False)]),
             ("To&nart", [(key, key == KEYS[0]) for key in KEYS] + [SEPARATOR, ("&Slumpvis", False)])]
            + rotate + [("S&tatistik", False), ("S&para framsteg", False),
                        ("Öva svaga t&oner", False), ("&Ljud", False), ("&Mikrofon", False),
                        ("&Dölj", None), SEPARATOR,
                        ("&Avsluta", None)])


def shown_entries(node):
    """The entries of a DBusMenu layout node as command_menu() gives them;
    DBusMenu marks the access letter with "_" where the program has "&"."""
    entries = []
    for child in node[2]:
        _, properties, _ = child
        if not properties.get("visible", True):
            continue
        if properties.get("type") == "separator":
            entries.append(SEPARATOR)
            continue
        label = str(properties["label"]).replace("_", "&")
        if properties.get("children-display") == "submenu":
            entries.append((label, shown_entries(child)))
        elif "toggle-state" in properties:
            entries.append((label, properties["toggle-state"] == 1))
        else:
            entries.append((label, None))
    return entries


def entry_id(node, label):
    """The DBusMenu id of the entry with the given caption."""
    for child in node[2]:
        if child[1].get("label") == label.replace("&", "_"):
            return child[0]
    raise AssertionError(f"no entry {label} in the exported menu")


class StatusNotifierIcon:
    """The program's icon as a StatusNotifier host sees it over D-Bus."""

    def __init__(self, address):
        self.bus = dbus.bus.BusConnection(address)
        watcher = self.bus.get_object(WATCHER_NAME, "/StatusNotifierWatcher")
        items = wait_until(lambda: watcher.Get(WATCHER_NAME, "RegisteredStatusNotifierItems",
                                               dbus_interface=dbus.PROPERTIES_IFACE),
                           10, "the icon to register with the watcher")
        self.item = self.bus.get_object(items[0], "/StatusNotifierItem")
        self.menu_path = self.item.Get(ITEM, "Menu", dbus_interface=dbus.PROPERTIES_IFACE)
        self.menu = self.bus.get_object(items[0], self.menu_path)

    def close(self):
        self.bus.close()

    def layout(self):
        """The menu's layout, read as a host reads it when it opens the menu."""
        self.menu.AboutToShow(0, dbus_interface=DBUSMENU)
        _, root = self.menu.GetLayout(0, -1, [], dbus_interface=DBUSMENU)
        return root

    def click_entry(self, label):
        self.menu.Event(entry_id(self.layout(), label), "clicked", dbus.Int32(0),
                        dbus.UInt32(0), dbus_interface=DBUSMENU)

    def left_click(self):
        self.item.Activate(0, 0, dbus_interface=ITEM)


class StatusNotifier(DesktopTest):
    @contextlib.contextmanager
    def start_with_host(self):
        """The program on a desktop whose notification area is a
        StatusNotifier host (and no XEmbed tray), and its icon."""
        program = self.program()
        with Desktop(tray=False) as desktop:
            address = desktop.start_session_bus(str(WATCHER))
            with Klangvik(desktop, program) as app:
                icon = StatusNotifierIcon(address)
                try:
                    yield app, icon
                finally:
                    icon.close()

    def test_exported_menu_is_the_pop_up_menu_in_step(self):
        with self.start_with_host() as (app, icon):
            app.wait_opened()
            self.assertNotEqual(icon.menu_path, "/NO_DBUSMENU")
            self.assertEqual(shown_entries(icon.layout()), command_menu("&Piano"))

            # chosen from the main window's own pop-up menu
            app.choose_instrument("g")
            wait_until(lambda: shown_entries(icon.layout()) == command_menu("&Gitarr"), 10,
                       lambda: f"the exported menu with the guitar chosen, not "
                               f"{shown_entries(icon.layout())}")

    def test_hide_entry_hides_and_a_left_click_brings_the_window_back(self):
        with self.start_with_host() as (app, icon):
            main, keyboard = app.wait_opened()
            # on screen, a left click does nothing
            icon.left_click()
            self.assertTrue(stays(lambda: app.main() == main, 0.5), "the main window moved")

            icon.click_entry("&Dölj")
            wait_until(lambda: app.main() is None and app.keyboard() is None
                       and not app.desktop.grab().contains_colour(BLUE),
                       10, "the main window and the keyboard to hide")

            icon.left_click()
            wait_until(lambda: (now := app.main()) and now.rect == main.rect
                       and (keys := app.keyboard()) and keys.rect == keyboard.rect, 10,
                       lambda: f"the main window back at {main.rect}, not {app.main()}")


if __name__ == "__main__":
    unittest.main()
