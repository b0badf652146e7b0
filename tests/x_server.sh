# Sourced by the tests that need an X server of their own.
# start_x_server WORK [WIDTHxHEIGHT]: starts Xvfb (1024x768 unless told) on a
# display it picks itself, exports DISPLAY and leaves the server's process in
# X_SERVER_PID; says why and returns 1 when the server does not start.
start_x_server() {
  local work="$1" size="${2:-1024x768}"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  X_SERVER_PID=$!
  local _
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; return 1; }
  export DISPLAY=":$(head -n 1 "$work/display")"
}
