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
# Qt keeps its runtime files here rather than in a folder of its own under TMPDIR.
export XDG_RUNTIME_DIR="$e2e_work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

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

# Every platform that cannot start: its name, what was tried and what is installed, by the
# names the plugins answer to, which their metadata holds.
platforms=$(dirname "$(find /usr/lib -path '*/qt6/plugins/platforms/libqxcb.so' -print -quit)")
plugin_names() {
  local plugin
  for plugin in "$1"/*.so; do
    /usr/lib/qt6/bin/qtplugininfo --full-json -f compact "$plugin" | sed -n 's/.*"Keys":\[\([^]]*\)\].*/\1/p' |
      tr ',' '\n' | tr -d '"'
  done | LC_ALL=C sort -u | paste -sd, | sed 's/,/, /g'
}
installed=$(plugin_names "$platforms")
[[ ", $installed, " == *", wayland, "* ]] ||
  fail "Qt's Wayland plugin is not installed (qt6-wayland, in scripts/install-deps test): $installed"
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
# Wayland without a compositor to reach; Qt's default tries Wayland first when WAYLAND_DISPLAY
# is set, then X.
startup_case "Wayland asked for without a compositor" \
  "no Wayland compositor: WAYLAND_DISPLAY is not set" \
  "tried platform \"wayland\" (from QT_QPA_PLATFORM) with DISPLAY \"$DISPLAY\", WAYLAND_DISPLAY not set" \
  QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$e2e_work" "$program"
startup_case "a Wayland session whose compositor is gone, without an X display" \
  "cannot connect to Wayland display \"wayland-0\"; no X display: DISPLAY is not set" \
  "tried platforms \"wayland\", \"xcb\" (Qt's default) with DISPLAY not set, WAYLAND_DISPLAY \"wayland-0\"" \
  -u DISPLAY WAYLAND_DISPLAY=wayland-0 XDG_RUNTIME_DIR="$e2e_work" "$program"
# The same where Qt's Wayland plugins are not installed: a mount namespace of the test's own
# shows Qt a platform folder without them.
without="$e2e_work/platforms-without-wayland"
mkdir "$without"
find "$platforms" -name '*.so' ! -name '*wayland*' -exec cp {} "$without" \;
installed=$(plugin_names "$without")
cat >"$e2e_work/without-wayland" <<EOF
#!/bin/sh
exec unshare --mount --map-root-user sh -c 'mount --bind "\$0" "\$1" && shift && exec "\$@"' \\
  "$without" "$platforms" "\$@"
EOF
chmod +x "$e2e_work/without-wayland"
"$e2e_work/without-wayland" true ||
  fail "no mount namespace of the test's own to hide Qt's Wayland plugins in"
startup_case "a Wayland session without Qt's plugin" \
  "Qt's platform plugin \"wayland\" is not installed; no X display: DISPLAY is not set" \
  "tried platforms \"wayland\", \"xcb\" (Qt's default) with DISPLAY not set, WAYLAND_DISPLAY \"wayland-0\"" \
  -u DISPLAY WAYLAND_DISPLAY=wayland-0 "$e2e_work/without-wayland" "$program"
startup_case "Wayland asked for without its plugin" \
  "Qt's platform plugin \"wayland\" is not installed" \
  "tried platform \"wayland\" (from QT_QPA_PLATFORM) with DISPLAY \"$DISPLAY\", WAYLAND_DISPLAY not set" \
  QT_QPA_PLATFORM=wayland "$e2e_work/without-wayland" "$program"
installed=$(plugin_names "$platforms")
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

# A scale factor that is no size at all, for all screens or for one, is refused before Qt
# divides by it: one line naming it, exit status 1.
for setting in QT_SCALE_FACTOR=0 QT_SCALE_FACTOR=-0 QT_SCALE_FACTOR=-1 QT_SCALE_FACTOR=nan \
  QT_SCALE_FACTOR=inf QT_SCREEN_SCALE_FACTORS=0 QT_SCREEN_SCALE_FACTORS=-0 \
  QT_SCREEN_SCALE_FACTORS=nan QT_SCREEN_SCALE_FACTORS=-inf "QT_SCREEN_SCALE_FACTORS=a=1;b=-2"; do
  status=0
  timeout 20 env "$setting" "$program" >"$e2e_work/out.txt" 2>"$e2e_work/err.txt" || status=$?
  out=$(cat "$e2e_work/out.txt")
  err=$(cat "$e2e_work/err.txt")
  expect_refusal "$setting" \
    "$name: ${setting%%=*} \"${setting#*=}\" is refused: a scale factor must be a finite number above 0"
done
# One too large or too small for the screen to hold a window one can see: refused once Qt has
# read it, with one line that names both settings.
for setting in QT_SCALE_FACTOR=1e9 QT_SCALE_FACTOR=1e-9 QT_SCREEN_SCALE_FACTORS=1e9 \
  QT_SCREEN_SCALE_FACTORS=1e-9 QT_SCALE_FACTOR=2000 QT_SCREEN_SCALE_FACTORS=100 \
  QT_SCALE_FACTOR=0.001; do
  status=0
  timeout 20 env "$setting" XDG_RUNTIME_DIR="$e2e_work" "$program" >"$e2e_work/out.txt" 2>"$e2e_work/err.txt" || status=$?
  out=$(cat "$e2e_work/out.txt")
  err=$(cat "$e2e_work/err.txt")
  expect_eq "$status $(wc -l <"$e2e_work/err.txt") ${#out}" "1 1 0" "one line and exit status 1: $setting"
  [[ $err == "$name: the scale factor "*" is refused: it makes "*", and a window needs 1 to 32767 a side" ]] ||
    fail "$setting: the line: $err"
  [[ $err == *"${setting%%=*} \"${setting#*=}\""* ]] || fail "$setting: the line does not name it: $err"
done

# A descriptor inherited open at the limit: the limit the program names takes it in, and at that
# limit it starts.
limited_keeping_10() {
  local limit=$1 fd
  shift
  for fd in "/proc/$BASHPID/fd/"*; do
    fd=${fd##*/}
    ((fd > 2 && fd != 10)) && eval "exec $fd>&-" 2>/dev/null
  done
  exec prlimit --nofile="$limit:$limit" "$@"
}
status=0
(exec 10</dev/null && limited_keeping_10 10 "$program") >"$e2e_work/out.txt" 2>"$e2e_work/err.txt" ||
  status=$?
with10=$(sed -n 's/.*at least \([0-9]*\) needed)$/\1/p' "$e2e_work/err.txt")
expect_eq "$status" "1" "exit status at a limit of 10 with descriptor 10 inherited"
expect_eq "$with10" "$((needed + 1))" "the limit named with descriptor 10 inherited"
status=0
(exec 10</dev/null && limited_keeping_10 "$with10" timeout 5 "$program") >"$e2e_work/out.txt" \
  2>"$e2e_work/err.txt" || status=$?
expect_eq "$status" "124" "at the limit named, with descriptor 10 inherited, the program runs"

# A refusal whatever standard error is: closed, or a pipe no one reads.
status=0
(limited 4 "$program" 2>&-) >/dev/null || status=$?
expect_eq "$status" "1" "exit status of a refusal with standard error closed"
status=$(/usr/bin/python3 -c '
import os, subprocess, sys
read, write = os.pipe()
os.close(read)
print(subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=write).returncode)' \
  prlimit --nofile=4:4 "$program")
expect_eq "$status" "1" "exit status of a refusal written to a pipe no one reads"

# Without GLib, a thread that cannot have its wakeup descriptor once the limit is lowered from
# outside ends the program with one line of its own (after Qt's) and exit status 1, no core.
# UndefinedBehaviorSanitizer reads an object's type through a pipe before it calls a virtual
# function it has not seen on that type yet; with no descriptor free it cannot, and takes a sound
# call for an invalid one. So in the sanitizer build it reports instead of ending the program here.
sanitized=false
if grep -qa __ubsan_handle "$program"; then
  sanitized=true
fi
UBSAN_OPTIONS="${UBSAN_OPTIONS:-}:halt_on_error=0" QT_NO_GLIB=1 launch "$program"
open_now=$(find "/proc/$app_pid/fd" -mindepth 1 | wc -l)
prlimit --pid "$app_pid" --nofile="$open_now:$open_now"
for _ in 1 2 3 4 5 6 7 8; do
  kill -0 "$app_pid" 2>/dev/null || break
  xdotool windowsize "$app_window" 500 300 2>/dev/null || true
  sleep 0.4
  xdotool windowsize "$app_window" 900 700 2>/dev/null || true
  sleep 0.4
done
if kill -0 "$app_pid" 2>/dev/null; then
  close_window
  echo "ok: without GLib at a lowered limit, no thread went without its descriptor"
else
  app_exit=0
  wait "$app_pid" || app_exit=$?
  expect_eq "$app_exit" "1" "exit status without GLib after the limit was lowered"
  if ! $sanitized; then
    expect_eq "$(grep -c "^$name: " "$e2e_work/program.log")" "1" \
      "one line without GLib after the limit was lowered"
  fi
fi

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
