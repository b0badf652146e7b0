#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb, 1024 x 768, or the size in
# X_SCREEN_SIZE, as 1366x768) with openbox managing its windows, as on a
# player's desktop: under_openbox.sh COMMAND...
# Exits 77 (skipped) when Xvfb, openbox or xdotool (which types the keys
# through the server) is not installed.
set -euo pipefail
for program in Xvfb openbox xdotool; do
  command -v "$program" >/dev/null || { echo "$program is not installed"; exit 77; }
done
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/x_server.sh"
start_x_server "$work" "${X_SCREEN_SIZE:-1024x768}" || exit 1
pids+=("$X_SERVER_PID")

# openbox with a home of its own, so that nothing of the tester's is read or written.
HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" openbox --sm-disable 2>"$work/openbox.log" &
pids+=($!)

"$@"
