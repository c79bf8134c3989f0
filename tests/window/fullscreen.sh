#!/bin/bash
# vergo --fullscreen on a bare X server (no window manager to answer the
# full-screen request), 1024 x 768: the window covers the whole screen and
# shows the whole title screen scaled to it; F11 gives back the window of
# the usual size, the picture whole again.
# Usage: fullscreen.sh VERGO
set -u
program=$(realpath "${1:?usage: fullscreen.sh VERGO}")
screen_size=1024x768
. "$(dirname "$0")/window_session.sh"
start_display

h=$work/headless
mkdir -p "$work/run"
(cd "$work/run" && "$program" --headless --keys "shot:$h-title.png Space Enter End Enter") >"$work/headless.out" 2>&1 ||
  fail "the headless run failed: $(cat "$work/headless.out")"

# Where the window stands and how large it is: "X Y WIDTH HEIGHT".
geometry() {
  xdotool getwindowgeometry --shell "$window" |
    awk -F= '{ v[$1] = $2 } END { print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"] }'
}

# Waits up to 5 s for the window to take the geometry.
expect_geometry() {
  local found=""
  for _ in $(seq 25); do
    found=$(geometry)
    [ "$found" = "$1" ] && return 0
    sleep 0.2
  done
  fail "$2: the window is at $found, not $1"
}

start_program --fullscreen
expect_geometry "0 0 1024 768" "full-screen"
expect_window_like "$h-title.png" full-screen
press F11
expect_geometry "192 144 640 480" "back in a window"
expect_window_like "$h-title.png" windowed
press F11
expect_geometry "0 0 1024 768" "full-screen again"
expect_window_like "$h-title.png" full-screen-again
echo "window test: full-screen on a bare 1024x768 X server filled the screen, F11 gave back the window"
