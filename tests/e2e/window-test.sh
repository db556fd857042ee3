#!/usr/bin/env bash
# End-to-end test of the program file in a real X session: the window as the window manager
# sees it, the worked start through real clicks, the second circle alone, a step typed through
# the keyboard, closing, and the layout at 120 dpi.
# Usage: window-test.sh PROGRAM REFERENCE_ORBIT
source "$(dirname "$0")/session.sh"
program=$(realpath "$1")
reference_orbit=$(realpath "$2")
started=$SECONDS

# Client-area points of the controls, and the field's box.
button1=(461 44); button2=(461 84); button3=(461 244); button4=(461 284); spinedit3=(495 139)
field=(16 16 369 321)

start_session 96
launch "$program"

read -r cx cy cw ch < <(client_geometry)
read -r fl fr ft fb < <(frame_extents)
expect_eq "$((cx - fl)),$((cy - ft)) $((cw + fl + fr))x$((ch + ft + fb))" "237,113 548x404" \
  "outer position and size"

screenshot "${field[@]}" "$e2e_work/field.png"
expect_eq "$(colour_box "$e2e_work/field.png" '#00ffff')" "1 1 367 319" "field at 16,16 inside its bevel"
expect_eq "$(colour_box "$e2e_work/field.png" '#ff00ff')" "169 169 31 31" "Shape1 fuchsia at 160,168"
expect_eq "$(colour_box "$e2e_work/field.png" '#0000ff')" "97 129 31 31" "Shape2 blue at 88,128"

# The worked start: yellow at the first tick, then swinging between two places.
click_at "${button1[@]}"
sleep 0.3
click_at "${button2[@]}"
screenshot "${field[@]}" "$e2e_work/field.png"
yellow=$(colour_box "$e2e_work/field.png" '#ffff00')
case "$yellow" in
  "169 169 31 31" | "174 174 31 31") echo "ok: Shape1 yellow at one of its two places" ;;
  *) fail "Shape1 yellow at 160,168 or 165,173: got '$yellow'" ;;
esac
[ -z "$(colour_box "$e2e_work/field.png" '#ff00ff')" ] || fail "no fuchsia left"

# The second circle alone, on its orbit from 88,128 with the steps the worked start left it.
[ "$yellow" = "169 169 31 31" ] && step=5 || step=-5
click_at "${button3[@]}"
sleep 0.2
click_at "${button4[@]}"
screenshot "${field[@]}" "$e2e_work/field.png"
read -r bx by bw bh < <(colour_box "$e2e_work/field.png" '#0000ff')
shape2_left=$((bx - 9))
shape2_top=$(((by == 0 ? by + bh - 31 : by) - 1))  # the top may be cut off by the field
"$reference_orbit" "$shape2_left" "$shape2_top" "$step" ||
  fail "Shape2 at $shape2_left,$shape2_top is not on its orbit with step $step"
echo "ok: Shape2 moved alone to $shape2_left,$shape2_top, on its orbit"
expect_eq "$(colour_box "$e2e_work/field.png" '#ffff00')" "$yellow" "Shape1 stayed put"

# A step typed into SpinEdit3 (Shape2's horizontal step) through the keyboard: 0 stops it
# horizontally.
click_at "${spinedit3[@]}"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 0
click_at "${button3[@]}"
sleep 0.15
click_at "${button4[@]}"
screenshot "${field[@]}" "$e2e_work/field.png"
read -r bx2 by2 _ _ < <(colour_box "$e2e_work/field.png" '#0000ff')
expect_eq "$bx2" "$bx" "a typed step of 0 keeps Shape2 in its column"
((by2 != by)) || fail "Shape2 no longer moves vertically"
echo "ok: Shape2 still moves vertically ($by to $by2)"

close_window
expect_eq "$app_exit" "0" "closing the window ends the program with exit code 0"
stop_session
trap - EXIT

# The same window on a 120-dpi screen: the controls scale by 16/13, the window does not.
e2e_work=$(mktemp -d)
e2e_pids=()
trap stop_session EXIT
start_session 120
launch "$program"
read -r cx cy cw ch < <(client_geometry)
read -r fl fr ft fb < <(frame_extents)
expect_eq "$((cw + fl + fr))x$((ch + ft + fb))" "548x404" "outer size kept at 120 dpi"
screenshot 20 20 454 $((ch - 20)) "$e2e_work/field.png"
read -r ax ay aw _ < <(colour_box "$e2e_work/field.png" '#00ffff')
expect_eq "$ax $ay $aw" "1 1 452" "field 454 wide at 20,20"
expect_eq "$(colour_box "$e2e_work/field.png" '#ff00ff')" "208 208 38 38" "Shape1 60x40 at 197,207"
close_window
expect_eq "$app_exit" "0" "closing at 120 dpi"

echo "end-to-end: passed in $((SECONDS - started)) s"
