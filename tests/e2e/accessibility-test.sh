#!/usr/bin/env bash
# End-to-end test of what a screen reader meets, over AT-SPI in a real X session: every control
# named, with its role, value, range and description, in Russian under a Russian locale and in
# English under an English one, the C and POSIX locales and none, and Qt's own context menu in
# Russian; the first circle's turning yellow and a spin edit's
# change of value announced as events; and no offsets or numbers a client sends can crash the
# program, corrupt a spin edit's text or take a control out of its range.
# Usage: accessibility-test.sh PROGRAM
# It runs under a D-Bus session bus of its own, which the accessibility bus needs.
source "$(dirname "$0")/own-bus.sh"
source "$(dirname "$0")/session.sh"
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
started=$SECONDS

# The accessibility bus is started on demand by the session bus, with the environment set here.
export XDG_RUNTIME_DIR="$e2e_work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A fresh machine has only the C locales; the two the test needs are made in its own folder.
export LOCPATH="$e2e_work/locales"
mkdir "$LOCPATH"
for locale in en_US ru_RU; do
  localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" ||
    fail "could not make the locale $locale.UTF-8"
done
unset LANGUAGE LC_MESSAGES LANG

start_session 96
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

atspi() {
  /usr/bin/python3 "$here/atspi.py" "$app_pid" "$@"
}

# Launches the program in locale $1 and waits until it is on the accessibility bus.
launch_in() {
  LC_ALL=$1 launch "$program"
  wait_for 10 atspi tree || fail "the window is not on the accessibility bus"
}

expect_tree() {
  atspi tree >"$e2e_work/tree.txt"
  diff -u - "$e2e_work/tree.txt" || fail "the accessible tree differs under $1"
  echo "ok: the accessible tree under $1: names, roles, values, labels, places and colours"
}

launch_in ru_RU.UTF-8
[ "$(LC_ALL=ru_RU.UTF-8 locale charmap 2>&1)" = UTF-8 ] || fail "ru_RU.UTF-8 is not in effect"
expect_tree ru_RU.UTF-8 <<'EOF'
frame "Движение"
  label "Шаг по горизонтали": label for Шаг первого круга по горизонтали, Шаг второго круга по горизонтали
  label "Шаг по вертикали": label for Шаг первого круга по вертикали, Шаг второго круга по вертикали
  push button "Пуск первого круга": (Запускает таймер первого круга)
  push button "Стоп первого круга": (Останавливает таймер первого круга)
  image "Поле": at 16,16 369x321; (Поле, в котором движутся круги)
    image "Первый круг": at 160,168 49x33; (фуксия)
    image "Второй круг": at 88,128 49x33; (синий)
  push button "Пуск второго круга": (Запускает таймер второго круга)
  push button "Стоп второго круга": (Останавливает таймер второго круга)
  scroll bar "Интервал первого круга в миллисекундах": value 1 of 1..500; (Время между шагами первого круга, от 1 до 500 миллисекунд)
  scroll bar "Интервал второго круга в миллисекундах": value 1 of 1..500; (Время между шагами второго круга, от 1 до 500 миллисекунд)
  spin button "Шаг первого круга по горизонтали": value 0 of 0..10; text "0"; labelled by Шаг по горизонтали; (Пикселей за шаг, от 0 до 10)
  spin button "Шаг первого круга по вертикали": value 0 of 0..10; text "0"; labelled by Шаг по вертикали; (Пикселей за шаг, от 0 до 10)
  spin button "Шаг второго круга по горизонтали": value 0 of 0..10; text "0"; labelled by Шаг по горизонтали; (Пикселей за шаг, от 0 до 10)
  spin button "Шаг второго круга по вертикали": value 0 of 0..10; text "0"; labelled by Шаг по вертикали; (Пикселей за шаг, от 0 до 10)
EOF

# Announcements: AT-SPI clients hear each event as it happens. Once the program has sent the
# listener a focus change, the last event type named, it knows of the listener for all of them.
events="$e2e_work/events.txt"
# Started as itself, not through the function, so that the PID kept is the listener's own.
/usr/bin/python3 "$here/atspi.py" "$app_pid" log object:property-change:accessible-description \
  object:property-change:accessible-value object:state-changed:focused >"$events" 2>&1 &
e2e_pids+=($!)
focus_heard() {
  xdotool key Tab
  grep -q "^object:state-changed:focused|" "$events"
}
wait_for 10 focus_heard || fail "the listener heard no focus change: $(cat "$events")"

# Whether the events from line $1 on have the line $2.
heard() {
  tail -n +"$1" "$events" | grep -qxF "$2"
}

# Checks that while the command after them runs, event $1 comes from the object named $2, then
# telling $3.
expect_event() {
  local line="$1|$2|$3" from
  from=$(($(wc -l <"$events") + 1))
  shift 3
  "$@"
  wait_for 10 heard "$from" "$line" || fail "no \"$line\" among: $(tail -n +"$from" "$events")"
  echo "ok: heard $line"
}
# Qt's own texts follow the desktop: the spin edit's context menu, opened with the mouse. A
# menu is outside the window's tree; its items tell their names as the keys move the focus.
popup_shown() {
  xwininfo -root -children | grep -q '("dvizhenie" "dvizhenie")'
}
read -r cx cy _ _ < <(client_geometry)
xdotool mousemove $((cx + 400)) $((cy + 135)) click 3
wait_for 5 popup_shown || fail "no context menu opened"
expect_event object:state-changed:focused $'Выделить всё\tCtrl+A' "" xdotool key Down
xdotool key Escape

expect_event object:property-change:accessible-description "Первый круг" "жёлтый" \
  atspi press "Пуск первого круга"
atspi press "Стоп первого круга"
edit3="Шаг второго круга по горизонтали"
expect_event object:property-change:accessible-value "$edit3" 3 atspi set-value "$edit3" 3

# Text operations with any offsets: clamped to the text, -1 the end, a reversed range empty.
edit1="Шаг первого круга по горизонтали"
atspi edit "$edit1" delete 0 -1 >/dev/null
atspi edit "$edit1" insert 0 0123456789 >/dev/null
# Checks that the edit operation $2… on edit1 leaves "TEXT|SELECTION|CARET" reading $1 (the text
# alone when $1 has no "|").
expect_edit() {
  local expected=$1 result
  shift
  result=$(atspi edit "$edit1" "$@") || fail "edit $* failed: $result"
  [[ $expected == *"|"* ]] || result=${result%%|*}
  expect_eq "$result" "$expected" "edit $*"
}
expect_edit 0123456789 delete 5 2
expect_edit 0123456789 cut 8 2
expect_edit 0123456789 delete 0 -100
expect_edit 0123456789 delete 0 -100000
expect_edit 0156789 delete 2 5
expect_edit 015 cut 3 -1
expect_edit 0156789 paste 100
expect_edit ab0156789 insert -5 ab
expect_edit xab0156789 insert -1 x
expect_edit $'\nxab0156789|0,0|10' read 3 1
expect_edit 'xab0156789|0,0|7' select 7 3
expect_edit 'xab0156789|0,4|4' select -1 4
expect_edit 'xab0156789|0,0|10' caret 99
kill -0 "$app_pid" || fail "the program ended during the text operations"

# Values: not a number changes nothing, beyond the range gives the nearer end.
bar1="Интервал первого круга в миллисекундах"
expect_value() {
  atspi set-value "$1" "$2"
  expect_eq "$(atspi value "$1")" "$3" "the value $2 set on \"$1\""
}
expect_value "$bar1" 250 250
expect_value "$bar1" nan 250
for beyond in 1e300 inf 2147483648 9007199254740992; do
  expect_value "$bar1" "$beyond" 500
done
for below in -1e300 -inf -2147483649; do
  expect_value "$bar1" "$below" 1
done
expect_value "$edit3" nan 3
expect_value "$edit3" 1e300 10
expect_value "$edit3" -inf 0
close_window
expect_eq "$app_exit" "0" "closing the window"

# English under an English locale, under the C and POSIX locales and with no locale set.
english_tree="$e2e_work/english-tree.txt"
cat >"$english_tree" <<'EOF'
frame "Движение"
  label "Шаг по горизонтали": label for First circle's horizontal step, Second circle's horizontal step
  label "Шаг по вертикали": label for First circle's vertical step, Second circle's vertical step
  push button "Start the first circle": (Starts the first circle's timer)
  push button "Stop the first circle": (Stops the first circle's timer)
  image "Field": at 16,16 369x321; (The field in which the circles move)
    image "First circle": at 160,168 49x33; (fuchsia)
    image "Second circle": at 88,128 49x33; (blue)
  push button "Start the second circle": (Starts the second circle's timer)
  push button "Stop the second circle": (Stops the second circle's timer)
  scroll bar "First circle's interval in milliseconds": value 1 of 1..500; (Time between the first circle's steps, from 1 to 500 milliseconds)
  scroll bar "Second circle's interval in milliseconds": value 1 of 1..500; (Time between the second circle's steps, from 1 to 500 milliseconds)
  spin button "First circle's horizontal step": value 0 of 0..10; text "0"; labelled by Шаг по горизонтали; (Pixels per step, from 0 to 10)
  spin button "First circle's vertical step": value 0 of 0..10; text "0"; labelled by Шаг по вертикали; (Pixels per step, from 0 to 10)
  spin button "Second circle's horizontal step": value 0 of 0..10; text "0"; labelled by Шаг по горизонтали; (Pixels per step, from 0 to 10)
  spin button "Second circle's vertical step": value 0 of 0..10; text "0"; labelled by Шаг по вертикали; (Pixels per step, from 0 to 10)
EOF
for locale in en_US.UTF-8 C C.UTF-8 POSIX ""; do
  launch_in "$locale"
  expect_tree "${locale:-no locale}" <"$english_tree"
  close_window
done
# The first of the user's languages that the program speaks wins, English among them.
LANGUAGE=en:ru launch_in ru_RU.UTF-8
expect_tree "ru_RU.UTF-8 with LANGUAGE=en:ru" <"$english_tree"
close_window

echo "accessibility: passed in $((SECONDS - started)) s"
