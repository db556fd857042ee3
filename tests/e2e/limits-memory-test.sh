#!/usr/bin/env bash
# End-to-end test of the program at a limit of its memory, in a real X session: one hundred
# pastes of the longest text a spin edit takes must leave its resident memory flat.
# Usage: limits-memory-test.sh PROGRAM
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/limits-session.sh"
program=$(realpath "$1")
started=$SECONDS

start_session 96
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
# AddressSanitizer holds freed memory back in a quarantine, which moves the resident size by
# megabytes either way in the sanitizer build; without it, freed memory is reused as in the
# build that ships, and a leak still shows. The other builds ignore the option.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0 launch "$program"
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

echo "limits, memory: passed in $((SECONDS - started)) s"
