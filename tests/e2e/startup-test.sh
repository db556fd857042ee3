#!/usr/bin/env bash
# End-to-end test of the program's start-up in a real X session: below the descriptors it needs
# it refuses with one line at every limit, and at that limit its window opens as designed with a
# timer to be had; a limit lowered while it runs ends it with one line and no core; every
# platform that cannot start is named with what was tried; the legacy window names read right
# under the C locale; a palette screen is refused with one line; and a scale factor set for Qt
# zooms the whole window.
# Usage: startup-test.sh PROGRAM
source "$(dirname "$0")/session.sh"
program=$(realpath "$1")
name=$(basename "$program")
started=$SECONDS

# Runs the command after the limit with descriptors 0-2 only, under that soft and hard limit.
limited() {
  local limit=$1 fd
  shift
  for fd in "/proc/$BASHPID/fd/"*; do
    fd=${fd##*/}
    ((fd > 2)) && eval "exec $fd>&-" 2>/dev/null
  done
  exec prlimit --nofile="$limit:$limit" "$@"
}

# Runs a limited command (limit, then command); sets status, and out and err to its output.
run_limited() {
  status=0
  (limited "$@") >"$e2e_work/out.txt" 2>"$e2e_work/err.txt" || status=$?
  out=$(cat "$e2e_work/out.txt")
  err=$(cat "$e2e_work/err.txt")
}

# The one line a refused start-up gives, and its exit status.
expect_refusal() {
  local what=$1 expected=$2
  expect_eq "$status" "1" "exit status: $what"
  expect_eq "$(wc -l <"$e2e_work/err.txt") ${#out}" "1 0" "one line, nothing on standard output: $what"
  expect_eq "$err" "$expected" "the line: $what"
}

start_session 96

# The limit the program says it needs, asked for with none to spare.
run_limited 4 "$program"
needed=$(sed -n 's/.*at least \([0-9]*\) needed)$/\1/p' "$e2e_work/err.txt")
[ -n "$needed" ] || fail "no limit named at a limit of 4: $err"
# The dynamic loader itself needs a descriptor to load Qt: below 4 nothing of the program runs.
run_limited 3 "$program"
((status > 0 && status < 128)) || fail "limit 3: exit status $status"
expect_eq "$(wc -l <"$e2e_work/err.txt")" "1" "one line at a limit of 3"
for ((limit = 4; limit < needed; limit++)); do
  run_limited "$limit" timeout 20 "$program"
  expect_refusal "limit $limit" \
    "$name: too few file descriptors (limit $limit; at least $needed needed)"
done

# At the limit named: the window as designed, fonts loaded (the field at its 96-dpi size), and
# a timer to be had: Shape1 turns yellow at its first tick.
(limited "$needed" "$program") >"$e2e_work/program.log" 2>&1 &
app_pid=$!
e2e_pids+=("$app_pid")
wait_for 10 xdotool search --onlyvisible --name '^Движение$' ||
  fail "limit $needed: no window: $(cat "$e2e_work/program.log")"
app_window=$(xdotool search --onlyvisible --name '^Движение$' | head -n 1)
wait_for 5 sh -c "xprop -id $app_window _NET_FRAME_EXTENTS | grep -q '='"
sleep 0.5
screenshot 0 0 600 400 "$e2e_work/client.png"
expect_eq "$(colour_box "$e2e_work/client.png" '#00ffff')" "17 17 367 319" \
  "limit $needed: the field inside its frame, at its designed size"
! grep -q Fontconfig "$e2e_work/program.log" || fail "fontconfig failed: $(cat "$e2e_work/program.log")"
click_at 461 44
sleep 0.3
screenshot 16 16 369 321 "$e2e_work/field.png"
[ -n "$(colour_box "$e2e_work/field.png" '#ffff00')" ] ||
  fail "limit $needed: Timer1 did not tick: $(cat "$e2e_work/program.log")"
echo "ok: limit $needed: Timer1 ticks"

# The limit lowered from outside to what is open: the next descriptor Qt needs ends the program
# with one line, no core.
open_now=$(find "/proc/$app_pid/fd" -mindepth 1 | wc -l)
prlimit --pid "$app_pid" --nofile="$open_now:$open_now"
click_at 461 84
click_at 461 244
xdotool windowsize --sync "$app_window" 900 700 || true
for _ in 1 2 3 4 5 6; do
  kill -0 "$app_pid" 2>/dev/null || break
  xdotool windowsize "$app_window" 500 300 2>/dev/null || true
  sleep 0.5
  xdotool windowsize "$app_window" 900 700 2>/dev/null || true
  sleep 0.5
done
if kill -0 "$app_pid" 2>/dev/null; then
  # Timer2 had no descriptor to start with: its error box is open, and it closes with OK.
  box=$(xdotool search --onlyvisible --name '^Dvizhenie$' | head -n 1) ||
    fail "the program goes on at a lowered limit, but showed no error box for Timer2"
  xdotool windowactivate --sync "$box" key --clearmodifiers Return
  wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Dvizhenie$'" || fail "the box did not close"
  echo "ok: the program goes on at a lowered limit, with an error box for the timer"
  wmctrl -i -c "$app_window"
  timeout 10 tail --pid="$app_pid" -f /dev/null || fail "the program did not end after closing"
fi
app_exit=0
wait "$app_pid" || app_exit=$?
if ((app_exit != 0)); then
  # Under the sanitizers, their own check that cannot have its pipe reports first and ends it:
  # GCC's exits, clang's, which AddressSanitizer's options reach, aborts.
  if grep -q __ubsan_handle "$program" && grep -q 'runtime error:' "$e2e_work/program.log"; then
    [[ $app_exit == 1 || $app_exit == 134 ]] || fail "exit status $app_exit after the sanitizer's report"
  else
    expect_eq "$app_exit" "1" "exit status after the limit was lowered"
    expect_eq "$(grep -c "^$name: " "$e2e_work/program.log")" "1" "one line after the limit was lowered"
  fi
fi

# Every platform that cannot start: its name, what was tried and what is installed.
installed=$(find "$(dirname "$(find /usr/lib -path '*/qt6/plugins/platforms/libqxcb.so' -print -quit)")" \
  -name 'libq*.so' -printf '%f\n' | sed 's/^libq//; s/\.so$//' | LC_ALL=C sort | paste -sd, | sed 's/,/, /g')
startup_case() {
  local what=$1 first=$2 second=$3
  shift 3
  status=0
  timeout 20 env "$@" >"$e2e_work/out.txt" 2>"$e2e_work/err.txt" || status=$?
  out=$(cat "$e2e_work/out.txt")
  err=$(cat "$e2e_work/err.txt")
  expect_eq "$status" "1" "exit status: $what"
  expect_eq "$err" "$name: $first"$'\n'"$name: $second; installed platform plugins: $installed" "$what"
}
startup_case "-display beside DISPLAY" "cannot connect to X display \":999\" (from -display)" \
  "tried platform \"xcb\" (Qt's default) with DISPLAY \":3\", -display \":999\", WAYLAND_DISPLAY not set" \
  DISPLAY=:3 "$program" -display :999
startup_case "DISPLAY unreachable" "cannot connect to X display \":4321\" (from DISPLAY)" \
  "tried platform \"xcb\" (Qt's default) with DISPLAY \":4321\", WAYLAND_DISPLAY not set" \
  DISPLAY=:4321 "$program"
startup_case "no display" "no X display: DISPLAY is not set" \
  "tried platform \"xcb\" (Qt's default) with DISPLAY not set, WAYLAND_DISPLAY not set" \
  -u DISPLAY "$program"
if [[ $installed != *wayland* ]]; then
  startup_case "a Wayland session without Qt's plugin" \
    "Qt's platform plugin \"wayland\" is not installed; no X display: DISPLAY is not set" \
    "tried platforms \"wayland\", \"xcb\" (Qt's default) with DISPLAY not set, WAYLAND_DISPLAY \"wayland-0\"" \
    -u DISPLAY WAYLAND_DISPLAY=wayland-0 "$program"
  startup_case "Wayland asked for without its plugin" \
    "Qt's platform plugin \"wayland\" is not installed" \
    "tried platform \"wayland\" (from QT_QPA_PLATFORM) with DISPLAY \"$DISPLAY\", WAYLAND_DISPLAY not set" \
    QT_QPA_PLATFORM=wayland "$program"
else
  startup_case "Wayland asked for without a compositor" \
    "no Wayland compositor: WAYLAND_DISPLAY is not set" \
    "tried platform \"wayland\" (from QT_QPA_PLATFORM) with DISPLAY \"$DISPLAY\", WAYLAND_DISPLAY not set" \
    QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$e2e_work" "$program"
fi
startup_case "a misspelt platform" "Qt's platform plugin \"xbc\" is not installed" \
  "tried platform \"xbc\" (from QT_QPA_PLATFORM) with DISPLAY \"$DISPLAY\", WAYLAND_DISPLAY not set" \
  QT_QPA_PLATFORM=xbc "$program"
startup_case "linuxfb without a framebuffer" \
  "the \"linuxfb\" platform found no screen: Failed to open framebuffer $e2e_work/no-framebuffer (No such file or directory)" \
  "tried platform \"linuxfb\" (from -platform) with DISPLAY \"$DISPLAY\", WAYLAND_DISPLAY not set" \
  QT_QPA_FB_DRM=0 "$program" -platform linuxfb:fb="$e2e_work/no-framebuffer"
# offscreen starts and runs until it is stopped.
status=0
timeout 3 env QT_QPA_PLATFORM=offscreen "$program" >/dev/null 2>&1 || status=$?
expect_eq "$status" "124" "offscreen runs until stopped"

# Under the C locale the legacy names read as the title and the icon name.
LC_ALL=C launch "$program"
expect_eq "$(LC_ALL=C.UTF-8 xprop -id "$app_window" WM_NAME)" 'WM_NAME(UTF8_STRING) = "Движение"' \
  "WM_NAME under LC_ALL=C"
expect_eq "$(LC_ALL=C.UTF-8 xprop -id "$app_window" WM_ICON_NAME)" "WM_ICON_NAME(STRING) = \"$name\"" \
  "WM_ICON_NAME under LC_ALL=C"
expect_eq "$(xdotool search --name '^Движение$' | grep -c "^$app_window$")" "1" \
  "xdotool finds the window by its WM_NAME"
close_window

# A scale factor set for Qt, for all screens or for each, zooms the whole window: the field, its
# place and its frame twice as large (the window manager's frame, not Qt's, stays as it is).
for variable in QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS=2; do
  env "$variable" bash -c 'exec "$0"' "$program" >"$e2e_work/program.log" 2>&1 &
  app_pid=$!
  e2e_pids+=("$app_pid")
  wait_for 10 xdotool search --onlyvisible --name '^Движение$' || fail "$variable: no window"
  app_window=$(xdotool search --onlyvisible --name '^Движение$' | head -n 1)
  wait_for 5 sh -c "xprop -id $app_window _NET_FRAME_EXTENTS | grep -q '='"
  sleep 0.5
  screenshot 0 0 1200 800 "$e2e_work/client.png"
  expect_eq "$(colour_box "$e2e_work/client.png" '#00ffff')" "34 34 734 638" "the field at $variable"
  close_window
done

# A palette screen: one line and exit status 1.
Xvfb -displayfd 3 -screen 0 1280x1024x8 -nolisten tcp 3>"$e2e_work/display8" >/dev/null 2>&1 &
e2e_pids+=($!)
wait_for 10 test -s "$e2e_work/display8" || fail "the 8-bit Xvfb did not start"
status=0
DISPLAY=":$(cat "$e2e_work/display8")" timeout 10 "$program" >"$e2e_work/out.txt" 2>"$e2e_work/err.txt" ||
  status=$?
out=$(cat "$e2e_work/out.txt")
err=$(cat "$e2e_work/err.txt")
expect_refusal "an 8-bit screen" \
  "$name: the screen's depth of 8 bits is not supported; windows are drawn at 15 bits and more"

echo "startup: passed in $((SECONDS - started)) s"
