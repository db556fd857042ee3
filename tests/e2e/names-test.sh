#!/usr/bin/env bash
# Runs the window-name tests on a real X server, under the C locale, in which Qt's own names are
# unreadable beyond ASCII, and under a UTF-8 one, in which Xlib writes them as compound text.
# Usage: names-test.sh X11NAMESTEST
source "$(dirname "$0")/session.sh"
test_program=$(realpath "$1")
start_session 96
export QT_QPA_PLATFORM=xcb
for locale in C C.UTF-8; do
  echo "under LC_ALL=$locale:"
  LC_ALL=$locale "$test_program" || fail "window names under LC_ALL=$locale"
done
