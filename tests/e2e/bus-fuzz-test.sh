#!/usr/bin/env bash
# Fuzzes the program through the real accessibility bus in a real X session: a client sends
# random and malformed AT-SPI messages to every object of the window (bus-fuzz.py says which),
# its Start and Stop buttons and scroll bars among them. Fails on a crash, a sanitizer's report,
# a call unanswered for 2 s, peak resident memory above its bound, a box holding characters that
# no message sent, or a program that does not end cleanly when its window is closed afterwards.
# Usage: bus-fuzz-test.sh PROGRAM
# BUS_FUZZ_SECONDS sets the length (30 s unless given); BUS_FUZZ_SEED picks the messages (17
# unless given, so that the short run sends the same ones each time); both are printed.
# It runs under a D-Bus session bus of its own, which the accessibility bus needs.
source "$(dirname "$0")/own-bus.sh"
source "$(dirname "$0")/session.sh"
# A signal from outside, a timeout's among them, goes to the runner of the session bus, which
# ends without passing it on, leaving its bus and this script behind: the script watches for
# that, and ends the bus and everything it started itself (session.sh's trap).
bus_runner=$PPID
session_bus=$(ps -o pid=,comm= --ppid "$bus_runner" | awk '$2 == "dbus-daemon" {print $1}')
trap 'exit 143' TERM INT HUP
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
seconds=${BUS_FUZZ_SECONDS:-30}
seed=${BUS_FUZZ_SEED:-17}
# The window stays under 40 MiB at its peak while it is fuzzed; AddressSanitizer's shadow memory
# and the quarantine it holds freed memory in (256 MiB) take it near 500 MiB. An allocation
# sized by a client's number passes either bound.
if grep -qa __asan_init "$program"; then
  resident_mib=768
else
  resident_mib=128
fi
echo "bus fuzz: BUS_FUZZ_SEED=$seed BUS_FUZZ_SECONDS=$seconds, resident bound $resident_mib MiB"

start_accessible_session 96

# Whether process $1 runs (an ended child stays a zombie until it is waited for).
running() {
  kill -0 "$1" 2>/dev/null && [ "$(ps -o stat= -p "$1")" != Z ]
}
sanitizer_report() {
  grep -E -m 1 -A 30 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: (Address|Undefined)' \
    "$e2e_work/program.log"
}
# Ends the test with the program's own account of what happened to it.
fail_with_program() {
  local status=running
  if ! running "$app_pid"; then
    status=0
    wait "$app_pid" || status=$?
    ((status > 128)) && status="$status (signal $(kill -l $((status - 128))))"
  fi
  fail "$1; the program's status: $status; it said: $(tail -n 60 "$e2e_work/program.log")"
}

launch "$program"
/usr/bin/python3 "$here/bus-fuzz.py" "$app_pid" "$seconds" "$seed" "$resident_mib" &
fuzzer_pid=$!
e2e_pids+=("$fuzzer_pid")
# The client ends by itself after its last round; the deadline only bounds a client gone wrong.
deadline=$((SECONDS + seconds + 60))
while running "$fuzzer_pid"; do
  if ! running "$bus_runner"; then
    [ -z "$session_bus" ] || kill "$session_bus" 2>/dev/null || true
    fail "the session bus's runner was stopped"
  fi
  ((SECONDS < deadline)) || fail "the fuzzer did not end"
  sleep 0.2
done
fuzzer_exit=0
wait "$fuzzer_pid" || fuzzer_exit=$?
report=$(sanitizer_report || true)
[ -z "$report" ] || fail_with_program "a sanitizer reported: $report"
((fuzzer_exit == 0)) || fail_with_program "the fuzzer stopped (BUS_FUZZ_SEED=$seed replays it)"
running "$app_pid" || fail_with_program "the program ended during the fuzzing"
echo "ok: every message answered within 2 s, no crash, no sanitizer report"

close_window
report=$(sanitizer_report || true)
[ -z "$report" ] || fail "a sanitizer reported at the end: $report"
expect_eq "$app_exit" 0 "closing the window after the fuzzing"
