# shellcheck shell=bash
# Helpers for driving the program at its limits in the real X session of session.sh: starting it
# under a descriptor limit, finding its controls at the scale it laid itself out at, and watching
# its field and error boxes. Sourced by limits-test.sh, which sets program.
# Client-area points of the controls at 96 dpi, scaled by the field's width when a start-up
# short of descriptors could not load its fonts and laid the window out smaller.
declare -A at=(
  [Button1]="461 44" [Button2]="461 84" [Button3]="461 244" [Button4]="461 284"
  [ScrollBar1.left]="407 16" [ScrollBar1.right]="514 16" [ScrollBar1.track]="480 16"
  [ScrollBar2.left]="407 320" [ScrollBar2.right]="514 320" [ScrollBar2.track]="480 320"
  [SpinEdit1]="405 139" [SpinEdit1.up]="425 134" [SpinEdit1.down]="425 145"
  [SpinEdit4]="493 195" [SpinEdit4.up]="513 190" [SpinEdit4.down]="513 201"
)
field=(16 16 369 321)
scale=1

point() {
  local x y
  read -r x y <<<"${at[$1]}"
  awk -v x="$x" -v y="$y" -v s="$scale" 'BEGIN {printf "%d %d\n", x * s + 0.5, y * s + 0.5}'
}

click() {
  # shellcheck disable=SC2046
  click_at $(point "$1")
}

# Starts the program with descriptors 0-2 only and a limit of $1 descriptors (a hard limit of
# $2 if given); waits for its window or its end. Sets app_pid, and app_window when it opened;
# when it did not, app_end says how the start ended.
launch_limited() {
  local limit=$1 hard=${2:-$1}
  app_window=
  app_end=
  (
    fds=("/proc/$BASHPID/fd/"*)
    for fd in "${fds[@]##*/}"; do
      ((fd > 2)) && eval "exec $fd>&-" 2>/dev/null
    done
    exec prlimit --nofile="$limit:$hard" "$program"
  ) >"$e2e_work/program.log" 2>&1 &
  app_pid=$!
  e2e_pids+=("$app_pid")
  local deadline=$((SECONDS + 20))
  while kill -0 "$app_pid" 2>/dev/null && ((SECONDS < deadline)); do
    app_window=$(xdotool search --onlyvisible --name '^Движение$' 2>/dev/null | head -n 1) || true
    [ -n "$app_window" ] && break
    sleep 0.1
  done
  if [ -z "$app_window" ]; then
    local status=0
    if kill "$app_pid" 2>/dev/null; then
      app_end="no window in 20 s"
    fi
    wait "$app_pid" 2>/dev/null || status=$?
    app_end=${app_end:-"exit $status, $(wc -l <"$e2e_work/program.log") lines"}
    return 1
  fi
  wait_for 5 sh -c "xprop -id $app_window _NET_FRAME_EXTENTS | grep -q '='" ||
    fail "the window manager did not frame the window"
  sleep 0.5
}

alive() {
  kill -0 "$app_pid" 2>/dev/null || fail "limit $limit: the program died: $(cat "$e2e_work/program.log")"
}

error_boxes() {
  xdotool search --onlyvisible --name '^Dvizhenie$' 2>/dev/null || true
}

box_open() {
  [ -n "$(error_boxes)" ]
}

# The one open box, moved off the field so that the field can be watched.
open_box() {
  local box
  box=$(error_boxes | head -n 1)
  xdotool windowmove --sync "$box" 900 700 2>/dev/null || true
  sleep 0.2
  echo "$box"
}

# Pixels of colour $2 in image $1.
pixels_of() {
  convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:
}

# The error box, painted: its face, the error icon's red at its top left, and dark text right of it.
expect_painted_box() {
  local box=$1 image="$e2e_work/box.png"
  import -window "$box" "$image"
  local face red text
  face=$(pixels_of "$image" '#efefef')
  red=$(convert "$image" -crop 48x48+0+0 +repage miff:- | pixels_of - '#ff0000')
  text=$(convert "$image" -crop 180x30+56+4 +repage -colorspace gray -threshold 40% -negate \
    -format '%[fx:round(mean*w*h)]' info:)
  ((face > 5000 && red > 200 && text > 50)) ||
    fail "limit $limit: the error box is not painted (face $face, icon $red, text $text pixels)"
}

# Closes every error box, including one still on its way, with its OK button's key.
dismiss_boxes() {
  local box deadline=$((SECONDS + 5))
  sleep 0.2
  while box=$(error_boxes | head -n 1) && [ -n "$box" ]; do
    ((SECONDS < deadline)) || fail "limit $limit: the error boxes did not close"
    xdotool windowactivate --sync "$box" key --clearmodifiers Return 2>/dev/null || true
    sleep 0.2
  done
}

# "x y" of the pixels of colour $1 in the field now.
shape_at() {
  screenshot "${field[@]}" "$e2e_work/field.png"
  colour_box "$e2e_work/field.png" "$1" | awk '{print $1, $2}'
}

moves() {
  local before
  before=$(shape_at "$1")
  sleep 0.3
  [ "$(shape_at "$1")" != "$before" ]
}

# The field's width tells the scale of the layout.
measure_scale() {
  local width
  screenshot 0 0 600 400 "$e2e_work/client.png"
  read -r _ _ width _ < <(colour_box "$e2e_work/client.png" '#00ffff')
  scale=$(awk -v w="$width" 'BEGIN {print (w + 2) / 369}')
  read -ra field < <(awk -v s="$scale" 'BEGIN {printf "%d %d %d %d\n", 16 * s + 0.5, 16 * s + 0.5, 369 * s + 0.5, 321 * s + 0.5}')
}

shape1_ticked() {
  [ -n "$(shape_at '#ffff00')" ]
}

# The soft limit that leaves $1 descriptors free below it in the program in front, as it stands.
limit_leaving_free() {
  local free=0 fd=0 path
  local -A open=()
  for path in "/proc/$app_pid/fd/"*; do
    open[${path##*/}]=1
  done
  while ((free < $1)); do
    [ -n "${open[$fd]:-}" ] || free=$((free + 1))
    fd=$((fd + 1))
  done
  echo "$fd"
}
