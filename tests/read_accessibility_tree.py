#!/usr/bin/python3
"""Reads a program's accessibility tree over at-spi, as a screen reader does.

Usage: read_accessibility_tree.py PID [--again]

Prints one line for every object of the program's windows: its depth, its
role, its name, its text (or "-" when it offers none) and whether it is
showing (showing and visible, as a screen reader asks), separated by tabs;
the texts are JSON strings.

With --again it stays, as a screen reader does, and keeps what it has read:
after the tree it prints a line "--" and waits for a line on its standard
input; it then hears what the program has told of since and prints the tree
again as it now knows it, until its input ends. Before each tree it prints
the new names it heard of, one a line: "name", the object's role and the
name as a JSON string, or "-" when the news came without the name.
"""
import json
import sys
import time

import pyatspi
from gi.repository import GLib


def application(pid):
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    sys.exit("no application with process %d on the accessibility bus" % pid)


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def walk(node, depth):
    states = node.getState()
    showing = states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)
    text = text_of(node)
    print("\t".join([str(depth), node.getRoleName(), json.dumps(node.name, ensure_ascii=False),
                     "-" if text is None else json.dumps(text, ensure_ascii=False),
                     "showing" if showing else "hidden"]))
    for child in node:
        if child is not None:
            walk(child, depth + 1)


def print_tree(app):
    for window in app:
        walk(window, 0)
    print("--", flush=True)


def read_again(app):
    """On each line of input: the program's news heard, the tree printed."""
    def on_input(source, condition):
        if not sys.stdin.readline():
            pyatspi.Registry.stop()
            return False
        # A call answered by the program comes after everything it told of
        # before the line was written: that news then waits in the connection,
        # and is heard before anything of a lower priority than the bus's.
        app[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        GLib.idle_add(lambda: print_tree(app) and False, priority=GLib.PRIORITY_DEFAULT + 1)
        return True

    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, on_input)


pid = int(sys.argv[1])
if "--again" in sys.argv[2:]:
    app = application(pid)
    # Told of state changes as a screen reader is; the states read are kept
    # while the main loop runs.
    pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed")

    def heard_name(event):
        name = event.any_data if isinstance(event.any_data, str) else None
        print("\t".join(["name", event.source.getRoleName(),
                         "-" if name is None else json.dumps(name, ensure_ascii=False)]))

    pyatspi.Registry.registerEventListener(heard_name, "object:property-change:accessible-name")
    GLib.idle_add(lambda: (print_tree(app), read_again(app), False)[-1])
    pyatspi.Registry.start()
else:
    for window in application(pid):
        walk(window, 0)
