#!/usr/bin/env bash
# End-to-end test of the field after what a window manager does to the window, in a real X
# session: while both circles move every millisecond the window is resized (smaller than its
# contents and larger), maximised and restored, minimised and restored, moved partly off the
# screen and back, and covered and uncovered, each several times. Once both timers stop, the
# field on the screen, and again after an expose, must be exactly a freshly drawn field with the
# two circles where the program says they are: no piece of a circle left behind, no circle with a
# bite taken out.
# Usage: field-test.sh PROGRAM REFERENCE_FIELD [ROUNDS]
# It runs under a D-Bus session bus of its own: the circles' places are read from the
# accessibility tree.
source "$(dirname "$0")/own-bus.sh"
source "$(dirname "$0")/session.sh"
program=$(realpath "$1")
reference_field=$(realpath "$2")
rounds=${3:-3}
here=$(dirname "$(realpath "$0")")
started=$SECONDS

field=(16 16 369 321)
box=(49 33)  # a circle's box

# The controls are found by their accessible names, in English under a locale that names no
# language.
export LC_ALL=C.UTF-8
unset LANGUAGE

start_accessible_session 96
launch "$program"
wait_for 10 /usr/bin/python3 "$here/atspi.py" "$app_pid" tree ||
  fail "the window is not on the accessibility bus"
read -r _ _ client_width client_height < <(client_geometry)
read -r frame_left _ frame_top _ < <(frame_extents)

# Steps that never couple (3 and 5 across, 4 and 2 down), so both circles roam the field.
type_step() {
  click_at "$1" "$2"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 30 "$3"
}
type_step 405 139 3
type_step 405 195 4
type_step 493 139 5
type_step 493 195 2

# A bar's interval is 10 ms until it is first moved: one step right and back sets it to 1 ms.
bar_reads() {
  [ "$(/usr/bin/python3 "$here/atspi.py" "$app_pid" value "$1 circle's interval in milliseconds")" = "$2" ]
}
for bar in "First 16" "Second 320"; do
  read -r which bar_y <<<"$bar"
  click_at 514 "$bar_y"
  wait_for 5 bar_reads "$which" 2 || fail "the ${which,,} circle's bar did not step right"
  click_at 407 "$bar_y"
  wait_for 5 bar_reads "$which" 1 || fail "the ${which,,} circle's bar did not step back"
done

# The window's outer top-left corner as the window manager placed it.
home_x=$(($(client_geometry | cut -d' ' -f1) - frame_left))
home_y=$(($(client_geometry | cut -d' ' -f2) - frame_top))

has_state() {
  xprop -id "$app_window" _NET_WM_STATE | grep -q "$1"
}

# The window actions, each with the timers running.
resize() {
  local width height grow
  while read -r width height; do
    xdotool windowsize "$app_window" "$width" "$height"
    sleep 0.3
  done <<<"300 250"$'\n'"700 500"$'\n'"$client_width $client_height"
  for ((grow = 1; grow <= 12; ++grow)); do  # as a dragged frame does, a few pixels at a time
    xdotool windowsize "$app_window" $((client_width + 7 * grow)) $((client_height + 5 * grow))
    sleep 0.03
  done
  xdotool windowsize "$app_window" "$client_width" "$client_height"
  sleep 0.3
}

maximise() {
  wmctrl -i -r "$app_window" -b add,maximized_vert,maximized_horz
  wait_for 5 has_state MAXIMIZED_VERT || fail "the window did not maximise"
  sleep 0.3
  wmctrl -i -r "$app_window" -b remove,maximized_vert,maximized_horz
  wait_for 5 eval '! has_state MAXIMIZED_VERT' || fail "the window was not restored"
  sleep 0.3
}

minimise() {
  xdotool windowminimize "$app_window"
  wait_for 5 has_state HIDDEN || fail "the window did not minimise"
  sleep 0.3
  wmctrl -i -a "$app_window"
  wait_for 5 eval '! has_state HIDDEN' || fail "the window was not restored"
  sleep 0.3
}

move() {
  xdotool windowmove "$app_window" -200 -150
  sleep 0.3
  xdotool windowmove "$app_window" "$home_x" "$home_y"
  sleep 0.3
}

# Another window over the whole screen, then gone.
expose() {
  xmessage -geometry 1280x1024+0+0 -name cover "cover" 2>/dev/null &
  local cover=$!
  e2e_pids+=("$cover")
  wait_for 5 xdotool search --onlyvisible --classname '^cover$' || fail "the cover did not appear"
  sleep 0.2
  kill "$cover"
  wait "$cover" 2>/dev/null || true
  sleep 0.3
}

# "LEFT TOP" of the circle named $1, from its visible part of the field in the accessibility
# tree: a box cut by the field's near edge has its far edge where the visible part ends.
circle_place() {
  local place x y w h
  place=$(/usr/bin/python3 "$here/atspi.py" "$app_pid" tree |
    sed -n "s/^ *image \"$1\": at \([-0-9]*\),\([-0-9]*\) \([0-9]*\)x\([0-9]*\)\(; .*\)\{0,1\}$/\1 \2 \3 \4/p")
  [ -n "$place" ] || fail "no place of \"$1\" in the accessibility tree"
  read -r x y w h <<<"$place"
  ((x == 0 && w < box[0])) && x=$((w - box[0]))
  ((y == 0 && h < box[1])) && y=$((h - box[1]))
  echo "$x $y"
}

# Compares the field on the screen with a field freshly drawn with the circles where the program
# has them, naming the moment $1; counts in $unclean the moments it differed.
unclean=0
expect_clean_field() {
  local left1 top1 left2 top2 differing
  read -r left1 top1 < <(circle_place "First circle")
  read -r left2 top2 < <(circle_place "Second circle")
  "$reference_field" "$left1" "$top1" "$left2" "$top2" "$e2e_work/reference-$2.png" ||
    fail "the reference field could not be drawn"
  screenshot "${field[@]}" "$e2e_work/field-$2.png"
  differing=$(compare -metric AE "$e2e_work/field-$2.png" "$e2e_work/reference-$2.png" \
    "$e2e_work/difference-$2.png" 2>&1 >/dev/null || true)
  if [ "$differing" = 0 ]; then
    echo "ok: a clean field with the circles at $left1,$top1 and $left2,$top2 $1"
  else
    echo "FAIL: $differing pixels differ from a clean field with the circles at $left1,$top1" \
      "and $left2,$top2 $1" >&2
    unclean=$((unclean + 1))
  fi
}

for action in resize maximise minimise move expose; do
  click_at 461 44   # Пуск of the first circle
  click_at 461 244  # Пуск of the second circle
  for ((round = 1; round <= rounds; ++round)); do
    "$action"
  done
  read -r _ _ width height < <(client_geometry)
  expect_eq "${width}x$height" "${client_width}x$client_height" "the window is back at its size"
  click_at 461 84   # Стоп of the first circle
  click_at 461 284  # Стоп of the second circle
  sleep 0.3
  expect_clean_field "once the timers stopped after $rounds of $action" "$action"
done
expose
expect_clean_field "after an expose of the still field" still
((unclean == 0)) || fail "pieces of circles left behind, $unclean times"

close_window
expect_eq "$app_exit" "0" "closing the window"
echo "end-to-end: passed in $((SECONDS - started)) s"
