#!/usr/bin/env bash
# End-to-end test of the error box under failures without end: with no timer to be had, 300
# interval changes sent over the accessibility bus behind the open box leave one box on the
# screen, and closing the main window then ends the program, box and all, with exit status 0.
# Usage: error-box-test.sh PROGRAM
source "$(dirname "$0")/own-bus.sh"
source "$(dirname "$0")/session.sh"
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

start_accessible_session 96

boxes() {
  xdotool search --onlyvisible --name '^Dvizhenie$' 2>/dev/null | wc -l
}

launch "$program"
wait_for 10 /usr/bin/python3 "$here/atspi.py" "$app_pid" tree ||
  fail "the window is not on the accessibility bus"
# What is open now, and no more: a timer takes a descriptor only while others stay free for Qt.
open_now=$(find "/proc/$app_pid/fd" -mindepth 1 | wc -l)
prlimit --pid "$app_pid" --nofile="$((open_now + 4)):$((open_now + 4))"
click_at 461 44
wait_for 5 test "$(boxes)" -ge 1 || fail "no error box for a timer that cannot start"
/usr/bin/python3 "$here/rawbus.py" "$app_pid" values 300 || fail "the interval changes were not answered"
sleep 0.5
expect_eq "$(boxes)" 1 "error boxes open after 300 more failures"
kill -0 "$app_pid" || fail "the program ended"
close_window
expect_eq "$app_exit" 0 "the program's exit status, closed with its box open"
if grep -E "ERROR: (Address|Undefined|Leak)Sanitizer|runtime error:" "$e2e_work/program.log"; then
  fail "the sanitizers reported"
fi
