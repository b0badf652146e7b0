#!/usr/bin/env bash
# Runs a program as on a desktop that a screen reader uses: on an X server
# and a session bus of its own, with the desktop's accessibility bus
# (at-spi) on that session bus. Everything started here ends with it.
set -euo pipefail
if [ -z "${KOTOBA_DESKTOP_BUS:-}" ]; then
  export KOTOBA_DESKTOP_BUS=1
  exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v "Failed to set fd limit" >&2)
fi
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
# The server picks a free display and writes its number.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
for _ in $(seq 200); do grep -q . "$work/display" 2>/dev/null && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$work/display")"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
"$@"
