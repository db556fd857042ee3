# shellcheck shell=bash
# Sourced first by a test that reads the accessibility bus, which a D-Bus session bus starts on
# demand: runs the sourcing script again, with its arguments, under a session bus of its own.
if [ -z "${E2E_OWN_BUS:-}" ]; then
  exec env E2E_OWN_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
