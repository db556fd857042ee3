# shellcheck shell=bash
# A real X session for end-to-end tests: Xvfb with openbox, and helpers that look at the screen
# and drive it with real X input. Sourced by the test scripts; everything started here is
# stopped when the sourcing script exits.

set -euo pipefail

e2e_work=$(mktemp -d)
e2e_pids=()

# The processes a started one has started in turn, the deepest first: a background function or
# subshell is a shell of its own, and stopping it alone would leave its commands running.
descendants() {
  local child
  for child in $(pgrep -P "$1"); do
    descendants "$child"
    echo "$child"
  done
}

stop_session() {
  local pid
  for pid in "${e2e_pids[@]}"; do
    # shellcheck disable=SC2046  # one PID a word
    kill $(descendants "$pid") "$pid" 2>/dev/null || true
  done
  for pid in "${e2e_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  [ -n "${E2E_KEEP:-}" ] && cp -r "$e2e_work" "$E2E_KEEP" || true
  rm -rf "$e2e_work"
}
trap stop_session EXIT
# Stopped by a signal, the shell would end without the trap above, and what it started, deaf to
# the terminal's interrupt, would run on.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# Starts Xvfb on a free display (-noreset keeps the root window's resources when the last client
# leaves) and openbox on it; with a dpi, Qt reads it from Xft.dpi in the root's resources.
start_session() {
  local dpi=${1:-96} size=${2:-1280x1024}  # start_session [DPI [WIDTHxHEIGHT]]
  Xvfb -displayfd 3 -screen 0 "${size}x24" -noreset -nolisten tcp 3>"$e2e_work/display" \
    >"$e2e_work/xvfb.log" 2>&1 &
  e2e_pids+=($!)
  wait_for 10 test -s "$e2e_work/display" || fail "Xvfb did not start: $(cat "$e2e_work/xvfb.log")"
  export DISPLAY=":$(cat "$e2e_work/display")"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:"$'\t'"$dpi"$'\n'
  # openbox names itself the window manager before it takes in new windows, and a window mapped
  # in between can be left unmanaged; what --startup runs, it runs once it is ready for them.
  rm -f "$e2e_work/openbox-ready"  # a session started before left its own
  openbox --startup "touch $e2e_work/openbox-ready" >"$e2e_work/openbox.log" 2>&1 &
  e2e_pids+=($!)
  wait_for 10 test -e "$e2e_work/openbox-ready" ||
    fail "openbox did not start: $(cat "$e2e_work/openbox.log")"
}

# Launches the program as a user would and waits for its window; sets app_pid and app_window.
launch() {
  local program=$1
  "$program" >"$e2e_work/program.log" 2>&1 &
  app_pid=$!
  e2e_pids+=("$app_pid")
  wait_for 10 xdotool search --onlyvisible --name '^Движение$' ||
    fail "no window \"Движение\" appeared; the program said: $(cat "$e2e_work/program.log")"
  app_window=$(xdotool search --onlyvisible --name '^Движение$' | head -n 1)
  wait_for 5 sh -c "xprop -id $app_window _NET_FRAME_EXTENTS | grep -q '='" ||
    fail "the window manager did not frame the window"
  sleep 0.3  # let the window settle at its final size
}

# "x y width height" of the client area on the screen.
client_geometry() {
  xwininfo -id "$app_window" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x, y, w, h}'
}

# "left right top bottom" of the frame around the client area.
frame_extents() {
  xprop -id "$app_window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}

# Clicks at a point of the client area.
click_at() {
  local cx cy _
  read -r cx cy _ _ < <(client_geometry)
  xdotool mousemove --sync $((cx + $1)) $((cy + $2)) click 1
  sleep 0.1
}

# Saves the part of the client area at x y width height as $5.
screenshot() {
  local cx cy _
  read -r cx cy _ _ < <(client_geometry)
  import -window root "$e2e_work/screen.png"
  convert "$e2e_work/screen.png" -crop "$3x$4+$((cx + $1))+$((cy + $2))" +repage "$5"
}

# "x y width height" of the pixels of one colour in an image, or nothing when there are none.
colour_box() {
  convert "$1" -fill black +opaque "$2" -format '%@\n' info: 2>/dev/null |
    sed -n 's/^\([1-9][0-9]*\)x\([0-9]*\)+\([0-9]*\)+\([0-9]*\)$/\3 \4 \1 \2/p'
}

# Asks the window manager to close the window, as its close button does; sets app_exit to the
# program's exit code.
close_window() {
  wmctrl -i -c "$app_window"
  timeout 10 tail --pid="$app_pid" -f /dev/null || fail "the program did not end after closing"
  app_exit=0
  wait "$app_pid" || app_exit=$?
}

expect_eq() {
  [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"
  echo "ok: $3"
}
