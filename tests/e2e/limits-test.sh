#!/usr/bin/env bash
# End-to-end test of the program at its limits, in a real X session: started under a low
# descriptor limit (every limit from the lowest at which the window opens up to one at which both
# timers can be had), where every control, a resize, minimising and closing must work and an
# error box must be painted whenever a timer cannot be had; a held scroll-bar arrow that must give
# one box. Long pastes are limits-memory-test.sh's.
# Usage: limits-test.sh PROGRAM
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/limits-session.sh"
program=$(realpath "$1")
started=$SECONDS

# Starts Timer2 and then Timer1 on the program in front, and checks what each start gives: a timer
# that starts moves its circle, one that cannot be had gives a painted box, and the other timer
# runs on while that box is open and after OK. Sets had to the timers that could be had: none,
# timer2 or both, or timer1 when a descriptor of Qt's came free between the two starts.
try_timers() {
  click Button3
  if wait_for 2 box_open; then
    expect_painted_box "$(open_box)"
    dismiss_boxes
    click Button1
    if wait_for 2 box_open; then
      expect_painted_box "$(open_box)"
      dismiss_boxes
      had=none
      echo "ok: limit $limit: no timer to be had, a painted box each time"
    else
      wait_for 2 shape1_ticked || fail "limit $limit: Shape1 does not tick though Timer1 started"
      had=timer1
      echo "ok: limit $limit: Timer1 had a descriptor that came free after Timer2's box, and runs"
    fi
  else
    moves '#0000ff' || fail "limit $limit: Shape2 does not move though its timer started"
    click Button1
    if wait_for 2 box_open; then
      expect_painted_box "$(open_box)"
      moves '#0000ff' || fail "limit $limit: Shape2 stopped while the error box is open"
      dismiss_boxes
      moves '#0000ff' || fail "limit $limit: Shape2 stopped after OK"
      had=timer2
      echo "ok: limit $limit: one timer runs, and it runs on while the other's box is painted"
    else
      wait_for 2 shape1_ticked || fail "limit $limit: Shape1 does not tick though Timer1 started"
      had=both
    fi
  fi
}

# Every control, a resize, minimising and closing, on the program in front.
exercise_and_close() {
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
}

# What the program and Qt hold at start-up differs from run to run by a descriptor or two (Qt's
# threads, the accessibility bus, the sanitizer's own), so no limit found at one start is taken
# to give the same at the next: each step below searches, on starts of its own, for a limit at
# which the start in front of it does what the step needs, and only a search that runs out of
# starts is a fault.

# Starts the program for the searches below: under a limit of $1 (hard $2) or, once lowered is
# set, under 1024 with its soft limit then lowered from outside, before either timer has taken a
# descriptor, to leave $1 free below it. Sets limit to the soft limit the program runs under.
start_at() {
  limit=$1
  [ -n "${lowered:-}" ] || {
    launch_limited "$1" "$2"
    return
  }
  launch_limited 1024 1024 || return 1
  limit=$(limit_leaving_free "$1")
  prlimit --pid "$app_pid" --nofile="$limit:1024"
}

# Starts the program with start_at, the search beginning at $1 (under a hard limit of $2), until
# try_timers gives $3: a start that opens no window or has fewer timers than wanted goes one up,
# one that has more goes one down; at most eight starts.
launch_having() {
  local from=$1 hard=$2 wanted=$3 try
  for ((try = 0; try < 8; try++)); do
    if start_at "$from" "$hard"; then
      measure_scale
      try_timers
      [ "$had" = "$wanted" ] && return 0
      close_window
      expect_eq "$app_exit" "0" "limit $limit: closing a start that had $had"
      case $had in none) from=$((from + 1)) ;; *) from=$((from - 1)) ;; esac
    else
      from=$((from + 1))
    fi
  done
  fail "no start in eight had $wanted, the last from $from"
}

# On a start under 1024, leaves from outside more descriptors free below its soft limit one at a
# time, trying Timer2 at each, until it starts: sets threshold to the free descriptors that a
# timer needs. Eight free is only where the search begins.
find_threshold() {
  local free
  launch_limited 1024 1024 || fail "the window did not open at a limit of 1024 ($app_end)"
  measure_scale
  for ((free = 8; free <= 64; free++)); do
    limit=$(limit_leaving_free "$free")
    prlimit --pid "$app_pid" --nofile="$limit:1024"
    click Button3
    if ! wait_for 2 box_open; then
      moves '#0000ff' || fail "limit $limit: Shape2 does not move though its timer started"
      threshold=$free
      close_window
      expect_eq "$app_exit" "0" "a timer starts with $free descriptors free below the limit"
      return 0
    fi
    dismiss_boxes
    click Button4  # Пуск on an enabled timer tries nothing; Стоп first makes it try again
  done
  fail "Timer2 did not start with up to 64 descriptors free below the limit"
}

start_session 96

# The lowest limit at which the window opens. Below it the program may refuse to start, with one
# line and exit status 1.
lowest=
declare -A ends=()
for ((limit = 4; limit <= 64; limit++)); do
  if launch_limited "$limit"; then
    lowest=$limit
    close_window
    break
  fi
  ends[$app_end]=$((${ends[$app_end]:-0} + 1))
done
[ -n "$lowest" ] || fail "the window opened at no limit up to 64"
for end in "${!ends[@]}"; do
  echo "below $lowest: $end (${ends[$end]} times)"
done
echo "ok: the window opens from a limit of $lowest descriptors"

# Every limit from there until both timers can be had. Once the window has opened at one limit,
# it must open at every higher one, in one of three starts.
opened=
refused=()
for ((limit = lowest; limit <= lowest + 20; limit++)); do
  for try in 1 2 3; do
    launch_limited "$limit" && break
    [ "$try" = 3 ] && [ -n "$opened" ] &&
      fail "limit $limit: the window did not open in three starts, though it did at $opened ($app_end)"
  done
  [ -n "$app_window" ] || continue
  opened=${opened:-$limit}
  measure_scale
  try_timers
  case $had in none | timer2) refused+=("$limit") ;; esac
  [ "$had" = timer2 ] && one_timer=$limit
  [ "$had" = both ] && both_timers=$limit
  exercise_and_close
  [ -n "${both_timers:-}" ] && break
done
[ -n "${both_timers:-}" ] || fail "both timers could not be had at any limit up to $((lowest + 20))"
# Where the program refuses to start under any limit that would leave a timer no descriptor, the
# steps below bring a running program there from outside instead.
one_from=$both_timers
if ((${#refused[@]} == 0)); then
  echo "Timer1 could be had at every limit at which the window opened"
  find_threshold
  lowered=1
  refused=($((threshold - 1)))
  one_from=$threshold
  one_timer=
fi
# A start-up holding one descriptor less than the one before can go from no timer to both.
if [ -z "${one_timer:-}" ]; then
  launch_having "$one_from" "$both_timers" timer2
  close_window
  expect_eq "$app_exit" "0" "limit $limit: closing with one timer"
fi

# Стоп then Пуск starts Timer1 once descriptors are free again: a limit at which Timer1 cannot be
# had, as a soft one that can be raised from outside without privileges. The search begins in
# the middle of the limits at which Timer1 could not be had, where a descriptor more or less at
# start-up still leaves it none.
middle=${refused[$((${#refused[@]} / 2))]}
launch_having "$middle" 1024 none
prlimit --pid "$app_pid" --nofile=1024:1024
click Button2
click Button1
sleep 0.3
! box_open || fail "limit $limit: no timer even with descriptors free"
# Shape1 turns yellow at its first tick.
shape1_ticked || fail "limit $limit: Shape1 does not tick after Стоп and Пуск"
close_window
expect_eq "$app_exit" "0" "limit $limit raised: Стоп then Пуск starts the timer"

# A held arrow and a short press in the track of ScrollBar1, with Timer1 enabled but without a
# timer: one box each.
launch_having "$middle" "$middle" none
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

echo "limits: passed in $((SECONDS - started)) s"
