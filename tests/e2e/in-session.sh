#!/usr/bin/env bash
# Runs a test program on a real X server: in the X session that session.sh starts, at 96 dpi.
# Usage: in-session.sh PROGRAM [ARGUMENTS…]
source "$(dirname "$0")/session.sh"
start_session 96
export QT_QPA_PLATFORM=xcb  # named, so that programs that default to offscreen do not
"$@"
