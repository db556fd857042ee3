#!/usr/bin/env bash
# Runs every fuzz target over its corpus with the given libFuzzer options (for example
# -max_total_time=10 or -runs=5000000). New inputs go to a scratch folder, so the kept corpus
# stays small; a failing input is saved in the current folder and fails the run.
# Usage: run.sh FUZZ_BUILD_DIR LIBFUZZER_OPTIONS…
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build_dir=$1
shift
export LSAN_OPTIONS="suppressions=$here/../lsan.supp:print_suppressions=0"
for target in MotionFuzz SpinEditValueFuzz AccessibleSpinEditFuzz; do
  scratch=$(mktemp -d)
  log=$(mktemp)
  started=$SECONDS
  if ! "$build_dir/tests/fuzz/$target" "$@" "$scratch" "$here/corpus/${target%Fuzz}" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$target: FAILED" >&2
    exit 1
  fi
  echo "$target: $(grep -o 'Done [0-9]* runs' "$log" | sed 's/Done //') in $((SECONDS - started)) s, no failure"
  rm -rf "$scratch" "$log"
done
