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
source "$(dirname "${BASH_SOURCE[0]}")/x_server.sh"
start_x_server "$work" || exit 1
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
"$@"
