#!/bin/bash
# The program in a real window under Xvfb, driven by real key presses: the
# title screen, the beam-type menu, an edit of the length, the diagrams, the
# solution pages and the diagrams given back, and the exit. At each stop the window must show exactly what a headless run of
# the same keys writes as its screenshot. On a larger screen the window is
# larger and scaled by other factors; the picture must still be exact.
# Usage: real_window.sh VERGO [SCREEN_SIZE, e.g. 1280x1024]
set -u
program=$(realpath "${1:?usage: real_window.sh VERGO [SCREEN_SIZE]}")
screen_size=${2:-640x480}
. "$(dirname "$0")/window_session.sh"
start_display

# The same keys headless, with a screenshot wherever the window is compared.
h=$work/headless
mkdir -p "$work/run"
keys="shot:$h-title.png Space shot:$h-beam-type.png Enter Enter Del text:8 Esc"
keys="$keys shot:$h-edited.png Enter shot:$h-diagrams.png F2 shot:$h-solution.png Esc End Enter"
(cd "$work/run" && "$program" --headless --keys "$keys") >"$work/headless.out" 2>&1
headless_status=$?
[ "$headless_status" = 0 ] || fail "the headless run ended with $headless_status: $(cat "$work/headless.out")"

start_program
# The window shows the program's own icon, read from the icon theme folder.
xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q 'Icon (64 x 64)' ||
  fail "the window has no 64 x 64 icon"
expect_window_like "$h-title.png" title
press space
expect_window_like "$h-beam-type.png" beam-type
# Cantilever; the editor at the length, its 6 deleted and 8 typed, Esc accepts.
press Return Return Delete 8 Escape
expect_window_like "$h-edited.png" edited
press Return
expect_window_like "$h-diagrams.png" diagrams
# The solution pages over everything, then the diagrams view given back.
press F2
expect_window_like "$h-solution.png" solution
press Escape
expect_window_like "$h-diagrams.png" restored
press End Return
wait_for_end
[ "$status" = 0 ] || fail "the exit from the menu ended the program with $status, not 0"
xdotool search --onlyvisible --name '^vergo$' >/dev/null 2>&1 && fail "the window is still open"
[ -s "$work/program.err" ] && fail "the program wrote to the error output: $(cat "$work/program.err")"
echo "window test: the real window on a $screen_size screen matched the headless screen at 6 stops" \
  "and closed with status 0"
