# shellcheck shell=bash
# Sourced first by a test that reads the accessibility bus, which a D-Bus session bus starts on
# demand: runs the sourcing script again, with its arguments, under a session bus of its own.
if [ -z "${E2E_OWN_BUS:-}" ]; then
  exec env E2E_OWN_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

# Starts the X session at $1 dots per inch with the accessibility bus on: the session bus starts
# that bus with the display and the runtime folder given here, and Qt's bridge runs with no screen
# reader asking for it. Called once session.sh is sourced.
# shellcheck disable=SC2154  # e2e_work is session.sh's
start_accessible_session() {
  export XDG_RUNTIME_DIR="$e2e_work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  start_session "$1"
  dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
