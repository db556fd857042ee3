#!/usr/bin/env bash
# End-to-end test of the window's direction in a real X session: under right-to-left languages
# (Hebrew, Arabic, Persian, by locale or by LANGUAGE) and with Qt's -reverse the window is
# pixel for pixel the one the C locale shows, before and after its scroll bar's right arrow is
# clicked; Qt's options that choose the platform and the display open it as designed, and
# those that choose a style or a platform theme change nothing.
# Usage: direction-test.sh PROGRAM
source "$(dirname "$0")/session.sh"
program=$(realpath "$1")
started=$SECONDS

# A fresh machine has only the C locales; the ones the test needs are made in its own folder.
export LOCPATH="$e2e_work/locales"
mkdir "$LOCPATH"
for locale in en_US ru_RU he_IL ar_EG fa_IR; do
  localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" ||
    fail "could not make the locale $locale.UTF-8"
done
unset LANGUAGE LC_MESSAGES LANG LC_ALL
# Qt keeps its runtime files here rather than in a folder of its own under TMPDIR.
export XDG_RUNTIME_DIR="$e2e_work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

start_session 96
client=(0 0 546 379)  # the client area inside openbox's frame
arrow=(514 16)        # ScrollBar1's right arrow

# Starts the program through env with the arguments given (variables, then the program and its
# options) and saves the client area as $1.png, then again as $1-clicked.png once the scroll
# bar's right arrow has been clicked three times.
shoot() {
  local name=$1
  shift
  printf '#!/bin/sh\nexec env' >"$e2e_work/start"
  printf ' %q' "$@" >>"$e2e_work/start"
  chmod +x "$e2e_work/start"
  xdotool mousemove 0 0  # nothing hovered
  launch "$e2e_work/start"
  screenshot "${client[@]}" "$e2e_work/$name.png"
  click_at "${arrow[@]}"
  xdotool click --repeat 2 --delay 100 1  # where the pointer is: a move there would never end
  sleep 0.2
  screenshot "${client[@]}" "$e2e_work/$name-clicked.png"
  close_window
}

# The number of pixels in which $1.png and $2.png differ.
differing() {
  compare -metric AE "$e2e_work/$1.png" "$e2e_work/$2.png" null: 2>&1 || true
}

shoot reference LC_ALL=C.UTF-8 "$program"
[ "$(differing reference reference-clicked)" != 0 ] || fail "the clicks did not move the scroll bar"
# The reference as designed: the field at 16,16 and the scroll bar's thumb at its left end.
expect_eq "$(colour_box "$e2e_work/reference.png" '#00ffff')" "17 17 367 319" "the field at 16,16"

cases=(
  "he_IL:LC_ALL=he_IL.UTF-8"
  "ar_EG:LC_ALL=ar_EG.UTF-8"
  "fa_IR:LC_ALL=fa_IR.UTF-8"
  "LANG=he_IL:LANG=he_IL.UTF-8"
  "LANGUAGE=ar under en_US:LC_ALL=en_US.UTF-8 LANGUAGE=ar"
  "ru_RU:LC_ALL=ru_RU.UTF-8"
  "-reverse:LC_ALL=C.UTF-8 -reverse"
  "-reverse under he_IL:LC_ALL=he_IL.UTF-8 -reverse"
  "-platform xcb:LC_ALL=C.UTF-8 -platform xcb"
  "-display without DISPLAY:-u DISPLAY LC_ALL=C.UTF-8 -display $DISPLAY"
  "-style:LC_ALL=C.UTF-8 -style windows"
  "-platformtheme:LC_ALL=C.UTF-8 -platformtheme gtk3"
)
for entry in "${cases[@]}"; do
  what=${entry%%:*}
  read -ra settings <<<"${entry#*:}"
  variables=() options=()
  for setting in "${settings[@]}"; do
    if [[ $setting == -* && $setting != -u ]] || ((${#options[@]} > 0)); then
      options+=("$setting")
    else
      variables+=("$setting")
    fi
  done
  shoot case "${variables[@]}" "$program" "${options[@]}"
  expect_eq "$(differing reference case)" 0 "$what: the window as under C, pixels differing"
  expect_eq "$(differing reference-clicked case-clicked)" 0 \
    "$what: the scroll bar moved right by its right arrow, pixels differing"
done

echo "direction: passed in $((SECONDS - started)) s"
