#!/usr/bin/env bash
# End-to-end test of the program at its limits, in a real X session: started under a low
# descriptor limit (every limit from the lowest at which the window opens up to one at which both
# timers can be had), where every control, a resize, minimising and closing must work and an
# error box must be painted whenever a timer cannot be had; a held scroll-bar arrow that must give
# one box; long pastes that must leave resident memory flat; and no display at all.
# Usage: limits-test.sh PROGRAM
source "$(dirname "$0")/session.sh"
program=$(realpath "$1")
started=$SECONDS

# Client-area points of the controls at 96 dpi, scaled by the field's width when a start-up
# short of descriptors could not load its fonts and laid the window out smaller.
declare -A at=(
  [Button1]="461 44" [Button2]="461 84" [Button3]="461 244" [Button4]="461 284"
  [ScrollBar1.left]="407 16" [ScrollBar1.right]="514 16" [ScrollBar1.track]="480 16"
  [ScrollBar2.left]="407 320" [ScrollBar2.right]="514 320" [ScrollBar2.track]="480 320"
  [SpinEdit1]="405 139" [SpinEdit1.up]="425 134" [SpinEdit1.down]="425 145"
  [SpinEdit4]="493 195" [SpinEdit4.up]="513 190" [SpinEdit4.down]="513 201"
)
field=(16 16 369 321)
scale=1

point() {
  local x y
  read -r x y <<<"${at[$1]}"
  awk -v x="$x" -v y="$y" -v s="$scale" 'BEGIN {printf "%d %d\n", x * s + 0.5, y * s + 0.5}'
}

click() {
  # shellcheck disable=SC2046
  click_at $(point "$1")
}

# Starts the program with descriptors 0-2 only and a limit of $1 descriptors (a hard limit of
# $2 if given); waits for its window or its end. Sets app_pid, and app_window when it opened.
launch_limited() {
  local limit=$1 hard=${2:-$1}
  app_window=
  (
    for fd in $(ls /proc/$BASHPID/fd); do
      ((fd > 2)) && eval "exec $fd>&-" 2>/dev/null
    done
    exec prlimit --nofile="$limit:$hard" "$program"
  ) >"$e2e_work/program.log" 2>&1 &
  app_pid=$!
  e2e_pids+=("$app_pid")
  local deadline=$((SECONDS + 10))
  while kill -0 "$app_pid" 2>/dev/null && ((SECONDS < deadline)); do
    app_window=$(xdotool search --onlyvisible --name '^Движение$' 2>/dev/null | head -n 1) || true
    [ -n "$app_window" ] && break
    sleep 0.1
  done
  if [ -z "$app_window" ]; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    return 1
  fi
  wait_for 5 sh -c "xprop -id $app_window _NET_FRAME_EXTENTS | grep -q '='" ||
    fail "the window manager did not frame the window"
  sleep 0.5
}

alive() {
  kill -0 "$app_pid" 2>/dev/null || fail "limit $limit: the program died: $(cat "$e2e_work/program.log")"
}

error_boxes() {
  xdotool search --onlyvisible --name '^Dvizhenie$' 2>/dev/null || true
}

box_open() {
  [ -n "$(error_boxes)" ]
}

# The one open box, moved off the field so that the field can be watched.
open_box() {
  local box
  box=$(error_boxes | head -n 1)
  xdotool windowmove --sync "$box" 900 700 2>/dev/null || true
  sleep 0.2
  echo "$box"
}

# Pixels of colour $2 in image $1.
pixels_of() {
  convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:
}

# The error box, painted: its face, the error icon's red at its top left, and dark text right of it.
expect_painted_box() {
  local box=$1 image="$e2e_work/box.png"
  import -window "$box" "$image"
  local face red text
  face=$(pixels_of "$image" '#efefef')
  red=$(convert "$image" -crop 48x48+0+0 +repage miff:- | pixels_of - '#ff0000')
  text=$(convert "$image" -crop 180x30+56+4 +repage -colorspace gray -threshold 40% -negate \
    -format '%[fx:round(mean*w*h)]' info:)
  ((face > 5000 && red > 200 && text > 50)) ||
    fail "limit $limit: the error box is not painted (face $face, icon $red, text $text pixels)"
}

# Closes every error box, including one still on its way, with its OK button's key.
dismiss_boxes() {
  local box deadline=$((SECONDS + 5))
  sleep 0.2
  while box=$(error_boxes | head -n 1) && [ -n "$box" ]; do
    ((SECONDS < deadline)) || fail "limit $limit: the error boxes did not close"
    xdotool windowactivate --sync "$box" key --clearmodifiers Return 2>/dev/null || true
    sleep 0.2
  done
}

# "x y" of the pixels of colour $1 in the field now.
shape_at() {
  screenshot "${field[@]}" "$e2e_work/field.png"
  colour_box "$e2e_work/field.png" "$1" | awk '{print $1, $2}'
}

moves() {
  local before
  before=$(shape_at "$1")
  sleep 0.3
  [ "$(shape_at "$1")" != "$before" ]
}

# The field's width tells the scale of the layout.
measure_scale() {
  local width
  screenshot 0 0 600 400 "$e2e_work/client.png"
  read -r _ _ width _ < <(colour_box "$e2e_work/client.png" '#00ffff')
  scale=$(awk -v w="$width" 'BEGIN {print (w + 2) / 369}')
  field=($(awk -v s="$scale" 'BEGIN {printf "%d %d %d %d", 16 * s + 0.5, 16 * s + 0.5, 369 * s + 0.5, 321 * s + 0.5}'))
}

start_session 96

# The lowest limit at which the window opens.
lowest=
for ((limit = 4; limit <= 64; limit++)); do
  if launch_limited "$limit"; then
    lowest=$limit
    close_window
    break
  fi
done
[ -n "$lowest" ] || fail "the window opened at no limit up to 64"
echo "ok: the window opens from a limit of $lowest descriptors"

# Every limit from there until both timers can be had.
one_timer=
for ((limit = lowest; limit <= lowest + 20; limit++)); do
  launch_limited "$limit" || fail "limit $limit: the window did not open, though it did at $lowest"
  measure_scale
  click Button3
  if ! wait_for 2 box_open; then
    moves '#0000ff' || fail "limit $limit: Shape2 does not move though its timer started"
    click Button1
    if wait_for 2 box_open; then
      expect_painted_box "$(open_box)"
      moves '#0000ff' || fail "limit $limit: Shape2 stopped while the error box is open"
      dismiss_boxes
      moves '#0000ff' || fail "limit $limit: Shape2 stopped after OK"
      one_timer=$limit
      echo "ok: limit $limit: one timer runs, and it runs on while the other's box is painted"
    else
      both_timers=$limit
    fi
  else
    expect_painted_box "$(open_box)"
    dismiss_boxes
    click Button1
    wait_for 2 box_open || fail "limit $limit: Timer1 started where Timer2 could not"
    dismiss_boxes
    echo "ok: limit $limit: no timer to be had, a painted box each time"
  fi
  for control in ScrollBar1.right ScrollBar1.track ScrollBar1.left ScrollBar2.right \
    ScrollBar2.track ScrollBar2.left SpinEdit1.up SpinEdit1.down SpinEdit4.up SpinEdit4.down \
    Button4 Button2 Button3 SpinEdit1; do
    click "$control"
    dismiss_boxes
    alive
  done
  xdotool type --delay 30 7
  xdotool windowsize --sync "$app_window" 800 600 || true
  sleep 0.5
  screenshot 700 500 40 40 "$e2e_work/grown.png"
  (($(pixels_of "$e2e_work/grown.png" '#a6caf0') == 1600)) ||
    fail "limit $limit: the grown part of the window is not painted"
  xdotool windowminimize --sync "$app_window"
  sleep 0.2
  alive
  wmctrl -i -a "$app_window"
  sleep 0.5
  dismiss_boxes
  close_window
  expect_eq "$app_exit" "0" "limit $limit: every control, a resize, minimising and closing"
  [ -n "${both_timers:-}" ] && break
done
[ -n "${both_timers:-}" ] || fail "both timers could not be had at any limit up to $((lowest + 20))"
[ -n "$one_timer" ] || fail "no limit gave one timer and not the other"

# Стоп then Пуск starts Timer1 once descriptors are free again: the same limit, but as a soft one
# that can be raised from outside without privileges.
limit=$one_timer
launch_limited "$limit" 1024
measure_scale
click Button3
click Button1
wait_for 2 box_open || fail "limit $limit: no box for Timer1"
dismiss_boxes
prlimit --pid "$app_pid" --nofile=1024:1024
click Button2
click Button1
sleep 0.3
! box_open || fail "limit $limit: no timer even with descriptors free"
# Shape1 turns yellow at its first tick.
[ -n "$(shape_at '#ffff00')" ] || fail "limit $limit: Shape1 does not tick after Стоп and Пуск"
close_window
expect_eq "$app_exit" "0" "limit $limit raised: Стоп then Пуск starts the timer"

# A held arrow and a short press in the track of ScrollBar1, with Timer1 enabled but without a
# timer: one box each.
launch_limited "$lowest"
measure_scale
click Button1
wait_for 2 box_open || fail "no box for Timer1 at the lowest limit"
dismiss_boxes
for press in "ScrollBar1.right 0.6" "ScrollBar1.track 0.05"; do
  read -r control hold <<<"$press"
  read -r x y < <(point "$control")
  read -r cx cy _ _ < <(client_geometry)
  xdotool mousemove --sync $((cx + x)) $((cy + y)) mousedown 1
  sleep "$hold"
  xdotool mouseup 1
  sleep 1.5
  expect_eq "$(error_boxes | wc -l)" "1" "boxes after a press of $hold s on $control"
  dismiss_boxes
done
close_window
expect_eq "$app_exit" "0" "closing after the held presses"

# One hundred pastes of 32,767 characters into SpinEdit1 leave resident memory flat.
resident_kib() {
  awk '/^VmRSS:/ {print $2}' "/proc/$app_pid/status"
}
paste_times() {
  local i keys=()
  for ((i = 0; i < $1; i++)); do
    keys+=(ctrl+a ctrl+v)
  done
  xdotool key --clearmodifiers --delay 40 "${keys[@]}"
  sleep 1
}
launch "$program"
head -c 32767 /dev/zero | tr '\0' '1' >"$e2e_work/long.txt"
xclip -selection clipboard -quiet -i "$e2e_work/long.txt" >/dev/null 2>&1 &
e2e_pids+=($!)
scale=1
click SpinEdit1
paste_times 10
warm=$(resident_kib)
paste_times 90
after=$(resident_kib)
echo "resident memory: $warm KiB after 10 long pastes, $after KiB after 100"
((after - warm < 8192)) || fail "resident memory grew by $((after - warm)) KiB over 90 long pastes"
echo "ok: resident memory flat under long pastes"
close_window
expect_eq "$app_exit" "0" "closing after the pastes"

# Without a display: one line naming what was tried, and exit status 1.
for display in "" ":$((4000 + RANDOM % 1000))"; do
  status=0
  if [ -z "$display" ]; then
    env -u DISPLAY "$program" >"$e2e_work/out.txt" 2>"$e2e_work/err.txt" || status=$?
    expected="DISPLAY is not set"
  else
    DISPLAY=$display "$program" >"$e2e_work/out.txt" 2>"$e2e_work/err.txt" || status=$?
    expected="\"$display\""
  fi
  expect_eq "$status" "1" "exit status without a display (DISPLAY '$display')"
  expect_eq "$(wc -l <"$e2e_work/err.txt") $(wc -c <"$e2e_work/out.txt")" "1 0" \
    "one line on standard error, nothing on standard output"
  grep -qF -- "$expected" "$e2e_work/err.txt" || fail "the line does not say $expected: $(cat "$e2e_work/err.txt")"
done

echo "limits: passed in $((SECONDS - started)) s"
