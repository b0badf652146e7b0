#!/usr/bin/env bash
# The game played by keyboard under the desktop's screen reader (Orca), on an
# X server, buses and speech of its own: check_screen_reader.sh GAME_FOLDER
# LANGUAGE (ja or en). What Orca must say at each step is in
# screen_reader_test.py; screen_reader.py starts the desktop.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
for program in Xvfb xdpyinfo xprop openbox xdotool dbus-daemon dbus-send speech-dispatcher orca localedef; do
  command -v "$program" >/dev/null || { echo "$program is not installed (tools/install-packages installs it)"; exit 1; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "at-spi2-core is not installed"; exit 1; }
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || { echo "speech-dispatcher's generic module is missing"; exit 1; }
exec /usr/bin/python3 "$here/screen_reader_test.py" "$@"
