# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes a pseudo-translation: every text of a .ts file twice over, the
second time without its access letter, so that a window shows whether it
has room for a language that says the same at double the length."""

import sys
import xml.etree.ElementTree as ET

source_ts, pseudo_ts = sys.argv[1:3]
tree = ET.parse(source_ts)
for message in tree.getroot().iter("message"):
    text = message.findtext("source")
    translation = message.find("translation")
    translation.attrib.clear()
    translation.text = text + text.replace("&", "")
with open(pseudo_ts, "wb") as out:
    out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
    tree.write(out, encoding="utf-8", xml_declaration=False)
