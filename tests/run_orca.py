#!/usr/bin/python3
"""Runs the desktop's Orca (/usr/bin/orca) for a test of the game.

Usage: run_orca.py --debug-file=FILE [ORCA OPTIONS...]

Orca as installed, with two changes that a test needs:
- its debug file is written line by line, so that what Orca sent to speech
  can be read while it runs (Orca 43 leaves the file buffered until it ends);
- it starts beside another user's or another test's Orca. Orca refuses to
  start when any process of the same user is named "orca", as on a desktop
  that has one screen reader; a test's Orca lives on its own X server and
  session bus and in its own home, so it takes another process name and
  does not look for others (tests run side by side, and CI runs as root).
"""
import builtins
import functools
import sys

ORCA = "/usr/bin/orca"

with builtins.open(ORCA, encoding="utf-8") as source:
    code = compile(source.read(), ORCA, "exec")
launcher = {"__name__": "orca_launcher", "__file__": ORCA}
exec(code, launcher)
# The launcher opens nothing but the debug file with open().
launcher["open"] = functools.partial(builtins.open, buffering=1, encoding="utf-8")
launcher["otherOrcas"] = lambda: []
rename = launcher["setProcessName"]
launcher["setProcessName"] = lambda name: rename("orca-test")
sys.argv[0] = ORCA
sys.exit(launcher["main"]())
