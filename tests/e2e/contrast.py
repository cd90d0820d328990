#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""How readable each control's text is in a picture of its window, as a person sees it.

    contrast.py PICTURE SCALE NAME...

PICTURE is a window's client area (as `import -window` saves it), SCALE the display scale
it was taken at (1, 1.5, 2). A NAME may also be a place in the picture's own pixels,
"LABEL=x,y,width,height" (a control of a window that has no .ui file, such as a message
box's text). For each control NAME, placed as the .ui files place it, prints
the colour behind its text (the area's most frequent colour), the contrast ratio of its
text (the pixel that stands out most) against it, and "ok" or "LOW"; exits 1 when any is
below 4.5 : 1, the ratio at which text of normal size reads."""
import glob
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
READABLE = 4.5

# Where the text lies inside a control, in units from its left, top, right and bottom edges:
# the material button's face without its shadow, the export button's caption without its
# picture, the result box below its first line (empty, with the text cursor) and left of
# where a scroll bar may be; elsewhere the whole control less a rim.
INSETS = {
    "BCMaterialDesignButton1": (12, 6, 12, 10),
    "BitBtn5": (48, 6, 6, 6),
    "SpeedButton1": (6, 6, 6, 6),
    "Memo1": (6, 31, 24, 6),
}


def control_rect(name):
    for path in sorted(glob.glob(SOURCE + "/**/*.ui", recursive=True)):
        for widget in ET.parse(path).iter("widget"):
            if widget.get("name") == name:
                rect = widget.find("./property[@name='geometry']/rect")
                return [int(rect.find(k).text) for k in ("x", "y", "width", "height")]
    sys.exit("no control named %s in the .ui files" % name)


def read_picture(path):
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                          capture_output=True).stdout
    # P6, width, height, maximum, then the pixels.
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1:]


def linear(c):
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def luminance(rgb):
    r, g, b = rgb
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    width, height, pixels = read_picture(sys.argv[1])
    scale = float(sys.argv[2])
    low = False
    for name in sys.argv[3:]:
        if "=" in name:
            name, place = name.split("=", 1)
            x, y, w, h = (int(v) for v in place.split(","))
            x0, y0, x1, y1 = x, y, x + w, y + h
        else:
            x, y, w, h = control_rect(name)
            left, top, right, bottom = INSETS.get(name, (2, 2, 2, 2))
            x0, y0 = int((x + left) * scale), int((y + top) * scale)
            x1, y1 = int((x + w - right) * scale), int((y + h - bottom) * scale)
        counts = {}
        for py in range(max(0, y0), min(height, y1)):
            row = pixels[py * width * 3:(py + 1) * width * 3]
            for px in range(max(0, x0), min(width, x1)):
                rgb = tuple(row[px * 3:px * 3 + 3])
                counts[rgb] = counts.get(rgb, 0) + 1
        if not counts:
            sys.exit("%s lies outside the picture" % name)
        background = max(counts, key=counts.get)
        best = max(ratio(rgb, background) for rgb in counts)
        verdict = "ok" if best >= READABLE else "LOW"
        low |= best < READABLE
        print("%-24s behind #%02X%02X%02X  %5.2f : 1  %s" % ((name,) + background + (best, verdict)))
    sys.exit(1 if low else 0)


if __name__ == "__main__":
    main()
