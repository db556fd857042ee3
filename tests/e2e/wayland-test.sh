#!/usr/bin/env bash
# End-to-end test of the program in a Wayland session, weston's headless compositor: through
# XWayland, the window as designed, both circles moving and the accessible tree the X session
# gives; natively, with Qt's Wayland plugin and no X display at all, the window, both circles
# moving, no more frames than the compositor asks for, nothing said at a start-up that worked,
# and the two lines of a start-up whose compositor cannot be reached.
# Usage: wayland-test.sh PROGRAM
# It runs under a D-Bus session bus of its own, which the accessibility bus needs.
source "$(dirname "$0")/own-bus.sh"
source "$(dirname "$0")/session.sh"
program=$(realpath "$1")
name=$(basename "$program")
here=$(dirname "$(realpath "$0")")
started=$SECONDS

export XDG_RUNTIME_DIR="$e2e_work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export LC_ALL=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset LANGUAGE LC_MESSAGES LANG

atspi() {
  /usr/bin/python3 "$here/atspi.py" "$app_pid" "$@"
}

# The name of the push button that comes $1st in the accessible tree.
button_name() {
  awk -F'"' -v n="$1" '/^  push button / && ++seen == n {print $2}' "$e2e_work/tree.txt"
}

# Starts both circles' timers as a screen reader would, through their "Пуск" buttons.
start_both() {
  atspi press "$(button_name 1)"
  atspi press "$(button_name 3)"
}

# The reference: the accessible tree in an X session with a window manager.
start_session 96
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR
launch "$program"
wait_for 10 atspi tree || fail "the window is not on the accessibility bus in the X session"
atspi tree >"$e2e_work/x-tree.txt"
close_window

# weston on its headless backend, drawing in memory, with XWayland for X programs. Its
# screenshots need its debugging protocol.
weston_log="$e2e_work/weston.log"
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --idle-time=0 \
  --socket=dvizhenie-test --xwayland --debug --log="$weston_log" >/dev/null 2>&1 &
e2e_pids+=($!)
export WAYLAND_DISPLAY=dvizhenie-test
wait_for 10 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start: $(cat "$weston_log")"
wait_for 10 grep -q 'xserver listening on display' "$weston_log" ||
  fail "weston has no XWayland: $(cat "$weston_log")"
xwayland_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$weston_log")

# The whole output as weston composes it, saved as $1.
compositor_shot() {
  (cd "$e2e_work" && rm -f wayland-screenshot-*.png && weston-screenshooter >/dev/null 2>&1 &&
    mv wayland-screenshot-*.png "$1")
}

# "x y width height" of the fuchsia, yellow and blue pixels in image $1, one colour a line.
circles() {
  local colour
  for colour in '#ff00ff' '#ffff00' '#0000ff'; do
    echo "$colour $(colour_box "$1" "$colour")"
  done
}

# Checks, with both timers started, that the first circle turns yellow and the second moves:
# the command after the name saves the field or the window as the file named last, and each
# is looked for within 10 s.
expect_moving() {
  local what=$1 first now
  shift
  turned() {
    "$@" "$e2e_work/moving.png"
    first=$(circles "$e2e_work/moving.png")
    grep -q '^#ff00ff $' <<<"$first" && grep -Eq '^#ffff00 [0-9]+ [0-9]+ 31 [0-9]+$' <<<"$first"
  }
  wait_for 10 turned "$@" || fail "$what: the first circle did not turn yellow: $first"
  moved() {
    "$@" "$e2e_work/moving.png"
    now=$(circles "$e2e_work/moving.png")
    [ "$(grep '^#0000ff' <<<"$first")" != "$(grep '^#0000ff' <<<"$now")" ]
  }
  wait_for 10 moved "$@" || fail "$what: the second circle stood still: $first"
  echo "ok: $what: the first circle turned yellow and the second moves"
}

# Through XWayland, with Qt's X11 platform, as where Qt's Wayland plugin is not installed.
DISPLAY=$xwayland_display QT_QPA_PLATFORM=xcb "$program" >"$e2e_work/program.log" 2>&1 &
app_pid=$!
e2e_pids+=("$app_pid")
wait_for 10 env DISPLAY="$xwayland_display" xdotool search --onlyvisible --name '^Движение$' ||
  fail "XWayland: no window \"Движение\": $(cat "$e2e_work/program.log")"
window=$(DISPLAY=$xwayland_display xdotool search --onlyvisible --name '^Движение$' | head -n 1)
sleep 0.5
# weston's window manager frames the window itself; Qt sees no frame, so the client area is the
# window's whole outer size.
DISPLAY=$xwayland_display import -window "$window" "$e2e_work/x-window.png"
expect_eq "$(identify -format '%wx%h' "$e2e_work/x-window.png")" "548x404" "XWayland: the window's size"
expect_eq "$(colour_box "$e2e_work/x-window.png" '#00ffff')" "17 17 367 319" \
  "XWayland: the field at 16,16 inside its bevel"
expect_eq "$(circles "$e2e_work/x-window.png")" $'#ff00ff 185 185 31 31\n#ffff00 \n#0000ff 113 145 31 31' \
  "XWayland: the circles at their places"
wait_for 10 atspi tree || fail "XWayland: the window is not on the accessibility bus"
atspi tree >"$e2e_work/tree.txt"
diff -u "$e2e_work/x-tree.txt" "$e2e_work/tree.txt" ||
  fail "XWayland: the accessible tree differs from the X session's"
echo "ok: XWayland: the accessible tree as in the X session"
x_window_shot() {
  DISPLAY=$xwayland_display import -window "$window" "$1"
}
start_both
expect_moving "XWayland" x_window_shot
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
x_window_gone() {
  ! DISPLAY=$xwayland_display xdotool search --onlyvisible --name '^Движение$'
}
wait_for 10 x_window_gone || fail "XWayland: the window stayed after the program ended"

# Natively, with no X display: Qt's default platform is then Wayland's. Wayland's protocol is
# logged, so that the frames the program sends can be held against the compositor's.
protocol="$e2e_work/protocol.log"
env -u DISPLAY WAYLAND_DEBUG=client "$program" >"$e2e_work/program.log" 2>"$protocol" &
app_pid=$!
e2e_pids+=("$app_pid")
wait_for 10 atspi tree || fail "Wayland: the window is not on the accessibility bus: $(cat "$protocol")"
atspi tree >"$e2e_work/tree.txt"
diff -u "$e2e_work/x-tree.txt" "$e2e_work/tree.txt" ||
  fail "Wayland: the accessible tree differs from the X session's"
echo "ok: Wayland: the accessible tree as in the X session"
sleep 0.5
compositor_shot "$e2e_work/wayland.png"
# The window is where weston put it; the field is the one area of its colour at its size (the
# window's icon in Qt's own title bar has the colour too).
convert "$e2e_work/wayland.png" -fill black +opaque '#00ffff' \
  -define connected-components:verbose=true -connected-components 8 null: |
  sed -n 's/^ *[0-9]*: 367x319+\([0-9]*\)+\([0-9]*\) .* srgb(0,255,255)$/\1 \2/p' >"$e2e_work/fields"
expect_eq "$(wc -l <"$e2e_work/fields")" 1 "Wayland: one field at its designed size, 367 x 319 inside its bevel"
read -r fx fy <"$e2e_work/fields"
crop() {
  convert "$1" -crop "369x321+$((fx - 1))+$((fy - 1))" +repage "$2"
}
crop "$e2e_work/wayland.png" "$e2e_work/w-field.png"
expect_eq "$(circles "$e2e_work/w-field.png")" $'#ff00ff 169 169 31 31\n#ffff00 \n#0000ff 97 129 31 31' \
  "Wayland: the circles at their places in the field"
field_shot() {
  compositor_shot "$e2e_work/output.png"
  crop "$e2e_work/output.png" "$1"
}
start_both
expect_moving "Wayland" field_shot
from=$(wc -l <"$protocol")
sleep 2
to=$(wc -l <"$protocol")

# Two seconds of both circles moving every 10 ms: 200 changes a second, and no more frames
# committed than the compositor shows, each shown frame being a frame callback of a surface.
sed -n "${from},${to}p" "$protocol" >"$e2e_work/ticking.log"
awk '
  / -> wl_surface@[0-9]+\.frame\(new id wl_callback@[0-9]+\)/ {
    id = $0; sub(/.*wl_callback@/, "", id); sub(/\).*/, "", id); frame[id] = 1 }
  / -> wl_surface@[0-9]+\.commit\(/ { commits++ }
  /wl_callback@[0-9]+\.done\(/ {
    id = $0; sub(/.*wl_callback@/, "", id); sub(/\..*/, "", id); if (id in frame) shown++ }
  END { print commits + 0, shown + 0 }' "$e2e_work/ticking.log" >"$e2e_work/counts"
read -r commits shown <"$e2e_work/counts"
((shown >= 20)) || fail "Wayland: the compositor showed $shown frames in 2 s"
((commits <= shown + 2)) ||
  fail "Wayland: $commits frames committed in 2 s while the compositor showed $shown"
echo "ok: Wayland: $commits frames committed in 2 s, the compositor showing $shown"
grep -v -E '^\[ *[0-9]+\.[0-9]+\] ' "$protocol" >"$e2e_work/said.txt" || true
expect_eq "$(cat "$e2e_work/said.txt" "$e2e_work/program.log")" "" "Wayland: nothing said at start-up"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

# A compositor that cannot be reached, and no X display: two lines, and exit status 1.
status=0
env -u DISPLAY WAYLAND_DISPLAY=gone timeout 20 "$program" >"$e2e_work/out.txt" 2>"$e2e_work/err.txt" ||
  status=$?
expect_eq "$status" 1 "no compositor: exit status"
expect_eq "$(head -n 1 "$e2e_work/err.txt")" \
  "$name: cannot connect to Wayland display \"gone\"; no X display: DISPLAY is not set" \
  "no compositor: the first line"
expect_eq "$(sed -n 2p "$e2e_work/err.txt" | sed 's/; installed platform plugins: .*//')" \
  "$name: tried platforms \"wayland\", \"xcb\" (Qt's default) with DISPLAY not set, WAYLAND_DISPLAY \"gone\"" \
  "no compositor: the second line"
expect_eq "$(wc -l <"$e2e_work/err.txt")" 2 "no compositor: two lines"

echo "wayland: passed in $((SECONDS - started)) s"
