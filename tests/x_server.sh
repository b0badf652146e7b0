# Sourced by the tests that need an X server of their own.
# start_x_server WORK [WIDTHxHEIGHT]: starts Xvfb (1024x768 unless told) on
# a display it picks itself, waits until the server accepts a connection,
# exports DISPLAY and leaves the server's process in X_SERVER_PID; says why
# and returns 1 when the server does not start or does not answer.
start_x_server() {
  local work="$1" size="${2:-1024x768}"
  # -noreset: the server would start afresh when its last client leaves (the
  # check below), and refuse the next client meanwhile.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  X_SERVER_PID=$!
  local _
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$X_SERVER_PID" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; return 1; }
  export DISPLAY=":$(head -n 1 "$work/display")"
  # Tests started side by side start their servers at the same moment: the
  # number is known before the server serves, so a client waits for it here.
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>"$work/xdpyinfo.log" && return 0
    kill -0 "$X_SERVER_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "Xvfb on $DISPLAY does not accept a connection:"
  cat "$work/xdpyinfo.log" "$work/xvfb.log"
  return 1
}
