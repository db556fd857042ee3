#!/usr/bin/env bash
# End-to-end test of the program on desktops as people run them, in a real X session: the
# window looks the same under a dark GTK theme and a dark KDE colour scheme as on a bare X
# server; the application's title is the window's icon name; a screen reader can change a
# value that reaches the motion (what it reads is in accessibility-test.sh);
# Enter presses a focused button; a spin edit keeps its text when the window is minimised or
# another window takes the focus; and every function is reachable from the keyboard alone.
# Usage: desktop-test.sh PROGRAM
# It runs under a D-Bus session bus of its own, which the accessibility bus needs.
source "$(dirname "$0")/own-bus.sh"
source "$(dirname "$0")/session.sh"
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
started=$SECONDS

# The field's box in the client area.
field=(16 16 369 321)

# The controls are found by their accessible names, which are the source texts under a locale
# that names no language.
export LC_ALL=C.UTF-8
unset LANGUAGE

# The accessibility bus is started on demand by the session bus, with the environment set here.
export XDG_RUNTIME_DIR="$e2e_work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

start_session 96
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR

atspi() {
  /usr/bin/python3 "$here/atspi.py" "$app_pid" "$@"
}

# Whether the AT-SPI command $1 (text or value) on the object named $2 gives $3.
atspi_reads() {
  [ "$(atspi "$1" "$2")" = "$3" ]
}

# Waits until the accessible object named $1 reads $2 through the AT-SPI command $3, then
# reports it as checked under the name $4.
expect_atspi() {
  wait_for 5 atspi_reads "$3" "$1" "$2" || fail "$4: expected '$2', got '$(atspi "$3" "$1")'"
  echo "ok: $4"
}

key() {
  xdotool key --clearmodifiers "$@"
  sleep 0.1
}

field_shot() {
  screenshot "${field[@]}" "$e2e_work/$1.png"
}

# "left top" of Shape2 in the field, from its blue fill (the circle's inside is 31 x 31, 9
# pixels from the box's left and 1 from its top).
shape2_place() {
  field_shot shape2
  local bx by _
  read -r bx by _ _ < <(colour_box "$e2e_work/shape2.png" '#0000ff')
  echo "$((bx - 9)) $((by - 1))"
}

shape2_moved() {
  [ "$(shape2_place)" != "88 128" ]
}

# The look: the whole client area, pixel for pixel, as on a bare X server.
launch "$program"
read -r _ _ cw ch < <(client_geometry)
screenshot 0 0 "$cw" "$ch" "$e2e_work/plain.png"
expect_eq "$(xprop -id "$app_window" -notype _NET_WM_ICON_NAME)" \
  "_NET_WM_ICON_NAME = \"$(basename "$program")\"" "the application's title is the icon name"
close_window

same_look() {
  launch "$program"
  screenshot 0 0 "$cw" "$ch" "$e2e_work/$1.png"
  close_window
  local differing
  differing=$(compare -metric AE "$e2e_work/plain.png" "$e2e_work/$1.png" null: 2>&1) || true
  expect_eq "$differing" "0" "$2: pixels differing from the bare X server's look"
}
QT_QPA_PLATFORMTHEME=gtk3 XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita:dark \
  same_look gtk "dark GTK theme"
mkdir -p "$e2e_work/kde"
cat >"$e2e_work/kde/kdeglobals" <<'EOF'
[ColorEffects:Disabled]
Color=56,56,56

[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:View]
BackgroundNormal=35,38,41
ForegroundNormal=239,240,241

[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[General]
ColorScheme=BreezeDark
font=DejaVu Serif,12,-1,5,50,0,0,0,0,0

[KDE]
widgetStyle=Windows
EOF
XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 XDG_CONFIG_HOME="$e2e_work/kde" \
  same_look kde "dark KDE colour scheme"

# A screen reader's view of the window.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
launch "$program"
wait_for 10 atspi tree || fail "the window is not on the accessibility bus"
# Values set and a button pressed through the accessibility interface reach the motion: Shape2
# with a horizontal step of 2 and its vertical 5 moves 2 across for every 5 down.
atspi set-value "Second circle's interval in milliseconds" 100
atspi set-value "Second circle's horizontal step" 2
expect_atspi "Second circle's horizontal step" "2" text "the spin edit shows the value set"
expect_atspi "Second circle's interval in milliseconds" "100" value "the scroll bar took the value set"
atspi press "Start the second circle"
wait_for 5 shape2_moved || fail "pressing Button3 through AT-SPI did not start Timer2"
atspi press "Stop the second circle"
read -r left top < <(shape2_place)
((left > 88 && (left - 88) * 5 == (top - 128) * 2)) ||
  fail "Shape2 at $left,$top is not on its line from 88,128 with steps 2 and 5"
echo "ok: Shape2 moved from 88,128 to $left,$top with the steps set through AT-SPI"
close_window

# The keyboard alone: Tab visits every control in the designed order, Enter, the keypad's
# Enter and Space press buttons, the arrow keys move scroll bars and spin edits, typing sets a
# step; minimising the window or another window's taking the focus leaves a typed "25" as it
# is, and only moving on to the next control clamps it.
focused_on() {
  [ "$(atspi focused)" = "$1" ]
}

expect_focus() {
  wait_for 5 focused_on "$1" ||
    fail "the focus should be on \"$1\", it is on \"$(atspi focused)\""
  echo "ok: focus on \"$1\""
}

tab_to() {
  key Tab
  expect_focus "$1"
}

shows_yellow() {
  field_shot yellow
  [ -n "$(colour_box "$e2e_work/yellow.png" '#ffff00')" ]
}

# The field stays the same for a while: no timer runs.
field_still() {
  field_shot before
  sleep 0.3
  field_shot after
  [ "$(compare -metric AE "$e2e_work/before.png" "$e2e_work/after.png" null: 2>&1)" = 0 ]
}

launch "$program"
expect_focus "Start the first circle"
key Return
wait_for 5 shows_yellow || fail "Enter on Button1 did not start Timer1"
echo "ok: Enter on a focused Button1 starts Timer1 (Shape1 turned yellow)"
tab_to "Stop the first circle"
key KP_Enter
field_still || fail "the keypad's Enter on Button2 did not stop Timer1"
echo "ok: the keypad's Enter on Button2 stops Timer1"
tab_to "Start the second circle"
key space
wait_for 5 shape2_moved || fail "Space on Button3 did not start Timer2"
echo "ok: Space on Button3 starts Timer2"
tab_to "Stop the second circle"
key KP_Enter
field_still || fail "the keypad's Enter on Button4 did not stop Timer2"
echo "ok: the keypad's Enter on Button4 stops Timer2"

bar1="First circle's interval in milliseconds"
tab_to "$bar1"
key Right
expect_atspi "$bar1" 2 value "Right moves ScrollBar1 on"
key End
expect_atspi "$bar1" 500 value "End moves ScrollBar1 to its end"
key Left
expect_atspi "$bar1" 499 value "Left moves ScrollBar1 back"
key Home
expect_atspi "$bar1" 1 value "Home moves ScrollBar1 to its start"
bar2="Second circle's interval in milliseconds"
tab_to "$bar2"
key Right
expect_atspi "$bar2" 2 value "Right moves ScrollBar2 on"

edit1="First circle's horizontal step"
tab_to "$edit1"
key Up
expect_atspi "$edit1" 1 text "Up steps SpinEdit1 up"
key Down
expect_atspi "$edit1" 0 text "Down steps SpinEdit1 down"
key Right  # Tab selected the text; the cursor goes to its end
xdotool type --delay 50 5
expect_atspi "$edit1" 05 text "typing into SpinEdit1"
key BackSpace BackSpace
xdotool type --delay 50 25
expect_atspi "$edit1" 25 text "typing 25 into SpinEdit1"

# Qt takes a window's losing the focus for its deactivation only after a while, so each time the
# test waits until the window tells it is inactive.
is_inactive() {
  [ "$(atspi active)" = inactive ]
}

xdotool windowminimize "$app_window"
wait_for 5 sh -c "xprop -id $app_window _NET_WM_STATE | grep -q HIDDEN" ||
  fail "the window did not minimise"
wait_for 5 is_inactive || fail "minimising did not deactivate the window"
wmctrl -i -a "$app_window"
expect_focus "$edit1"
expect_atspi "$edit1" 25 text "minimising and restoring the window keeps 25"

xmessage -name other "another window" 2>/dev/null &
other_pid=$!
e2e_pids+=("$other_pid")
wait_for 5 sh -c "[ \"\$(xdotool getactivewindow)\" != $app_window ]" ||
  fail "the other window did not take the focus"
wait_for 5 is_inactive || fail "the other window did not deactivate the window"
kill "$other_pid"
wmctrl -i -a "$app_window"
expect_focus "$edit1"
expect_atspi "$edit1" 25 text "another window's taking the focus keeps 25"

tab_to "First circle's vertical step"
expect_atspi "$edit1" 10 text "moving on to the next control clamps 25 to 10"
tab_to "Second circle's horizontal step"
tab_to "Second circle's vertical step"
tab_to "Start the first circle"
close_window
expect_eq "$app_exit" "0" "closing the window"

echo "desktop: passed in $((SECONDS - started)) s"
