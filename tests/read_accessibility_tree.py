#!/usr/bin/python3
"""Reads a program's accessibility tree over at-spi, as a screen reader does.

Usage: read_accessibility_tree.py PID

Prints one line for every object of the program's windows: its depth, its
role, its name, its text (or "-" when it offers none) and whether it is
showing, separated by tabs; the texts are JSON strings.
"""
import json
import sys
import time

import pyatspi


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
    showing = node.getState().contains(pyatspi.STATE_SHOWING)
    text = text_of(node)
    print("\t".join([str(depth), node.getRoleName(), json.dumps(node.name, ensure_ascii=False),
                     "-" if text is None else json.dumps(text, ensure_ascii=False),
                     "showing" if showing else "hidden"]))
    for child in node:
        if child is not None:
            walk(child, depth + 1)


for window in application(int(sys.argv[1])):
    walk(window, 0)
