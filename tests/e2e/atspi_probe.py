#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds of the running program over the AT-SPI bus.

  atspi_probe.py tree      the application's tree, one node a line, indented by depth:
                           role "name" (description) [states]
  atspi_probe.py focused   the focused node: role "name"; nothing when none is. Qt marks
                           the parts of a focused control focused too (the result box's
                           viewport), and an open menu is focused while an entry is: the
                           node meant is the deepest focused one that can take the focus
  atspi_probe.py wait-focused 'role "name"'
                           waits up to 5 s for that node to be focused, then prints it
"""
import sys
import time

import pyatspi

APP_NAME = "quillon"
STATES = {
    pyatspi.STATE_FOCUSABLE: "focusable",
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_SHOWING: "showing",
    pyatspi.STATE_SENSITIVE: "sensitive",
}


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == APP_NAME:
            return app
    return None


def label(node):
    return '%s "%s"' % (node.getRoleName(), node.name)


def walk(node, depth=0):
    yield depth, node
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def tree(app):
    lines = []
    for depth, node in walk(app):
        states = node.getState()
        shown = [name for state, name in STATES.items() if states.contains(state)]
        line = "  " * depth + label(node)
        if node.description:
            line += " (%s)" % node.description
        lines.append(line + " [" + " ".join(shown) + "]")
    return "\n".join(lines)


def focused(app):
    found, found_depth = "", -1
    for depth, node in walk(app):
        states = node.getState()
        if depth > found_depth and states.contains(pyatspi.STATE_FOCUSED) and states.contains(
            pyatspi.STATE_FOCUSABLE
        ):
            found, found_depth = label(node), depth
    return found


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    deadline = time.monotonic() + 5
    app = application()
    while app is None and time.monotonic() < deadline:
        time.sleep(0.1)
        app = application()
    if app is None:
        print("no application named %s on the AT-SPI bus" % APP_NAME, file=sys.stderr)
        return 1
    if command == "tree":
        print(tree(app))
    elif command == "focused":
        print(focused(app))
    elif command == "wait-focused" and len(sys.argv) == 3:
        seen = focused(app)
        while seen != sys.argv[2] and time.monotonic() < deadline:
            time.sleep(0.1)
            seen = focused(app)
        print(seen)
        return 0 if seen == sys.argv[2] else 1
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
