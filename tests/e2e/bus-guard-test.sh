#!/usr/bin/env bash
# End-to-end test of what any client may send the program over the accessibility bus, as raw
# D-Bus messages in a real X session: the calls a screen reader makes at the ends of a text,
# calls with arguments missing or of other types, edits of objects without text, lengths and
# values that do not fit. Each must be answered at once and harm nothing.
# Usage: bus-guard-test.sh PROGRAM
source "$(dirname "$0")/own-bus.sh"
source "$(dirname "$0")/session.sh"
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

start_accessible_session 96

launch "$program"
wait_for 10 /usr/bin/python3 "$here/atspi.py" "$app_pid" tree ||
  fail "the window is not on the accessibility bus"
timeout 300 /usr/bin/python3 "$here/rawbus.py" "$app_pid" ||
  fail "calls over the accessibility bus were not answered as they should be; the program said: $(cat "$e2e_work/program.log")"
kill -0 "$app_pid" || fail "the program ended"
close_window
expect_eq "$app_exit" 0 "the program's exit status after the calls"
if grep -E "ERROR: (Address|Undefined|Leak)Sanitizer|runtime error:" "$e2e_work/program.log"; then
  fail "the sanitizers reported"
fi
