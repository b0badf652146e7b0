#!/usr/bin/env bash
# Starts the installed game as its menu entry does, on an X server of its
# own, and checks that the window it opens is the entry's: its WM_CLASS is
# the application id, as the entry's StartupWMClass says. (A Wayland window's app_id, the desktop file
# name, cannot be seen here; the window tests check it in the program.)
#   check_desktop_window.sh BUILD_DIR APP_ID
set -uo pipefail
build="$1" id="$2"
for tool in Xvfb xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (packages xvfb, x11-utils)"; exit 77; }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/kotoba-window.XXXXXX")"
xvfb=""
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
entry="$work/prefix/share/applications/$id.desktop"
value() { sed -n "s/^$1=//p" "$entry" | head -1; }
exec_line="$(value Exec)" wm_class="$(value StartupWMClass)"
[ -n "$exec_line" ] && [ -n "$wm_class" ] || { echo "FAIL: the entry has no Exec or no StartupWMClass"; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/x_server.sh"
start_x_server "$work" || { echo "FAIL: no X server"; exit 1; }
xvfb=$X_SERVER_PID

# The Exec line as a desktop runs it: the program found on the PATH.
mkdir -p "$work/home"
# shellcheck disable=SC2086  # the Exec line is split into words, as desktops do
env -u QT_QPA_PLATFORM PATH="$work/prefix/games:$PATH" HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
  XDG_RUNTIME_DIR="$work" DBUS_SESSION_BUS_ADDRESS=disabled: SDL_AUDIODRIVER=dummy $exec_line 2>"$work/stderr" &
game=$!
window=""
for _ in $(seq 100); do
  window="$(xwininfo -root -tree 2>/dev/null | awk '/"コトバマゼッチャ"/ { print $1; exit }')"
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no game window appeared"; cat "$work/stderr"; exit 1; }

seen="$(xprop -id "$window" WM_CLASS)"
echo "$seen"
# WM_CLASS(STRING) = "instance", "class"
class="$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$seen")"
[ "$class" = "$wm_class" ] || { echo "FAIL: the window's class is '$class', the entry's StartupWMClass '$wm_class'"; exit 1; }
[ "$class" = "$id" ] || { echo "FAIL: the window's class is '$class', not the application id $id"; exit 1; }
echo "the window started from the entry has the class $class"

# Speech was neither chosen nor asked for by a screen reader: nothing of it
# is loaded, so a game that never speaks starts as fast as before.
sleep 1
if grep -E 'speech|libspeechd' "/proc/$game/maps"; then
  echo "FAIL: the speech module or its library is loaded while the game is silent"
  exit 1
fi
echo "no speech library is loaded while the game is silent"
