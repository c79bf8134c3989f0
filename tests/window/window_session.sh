# Shared by the window tests: an Xvfb display of its own, the program in a
# real window on it, screenshots of that window and the process's CPU time.
# Sourced by bash scripts; they call start_display first.

skip_status=77  # CTest SKIP_RETURN_CODE: no X server on this machine

work=$(mktemp -d "${TMPDIR:-/tmp}/vergo-window.XXXXXX")
display_pid=""
program_pid=""

finish() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null
  wait 2>/dev/null
  if [ "${keep_work:-0}" = 1 ]; then echo "window test: files kept in $work"; else rm -rf "$work"; fi
}
trap finish EXIT

fail() {
  echo "window test: $*" >&2
  keep_work=1
  exit 1
}

# A 640 x 480 screen unless screen_size says otherwise: the program opens
# its window at the 4:3 size 640 x 480 there (960 x 720 on 1280 x 1024), and
# a screenshot scales back to the 640 x 350 pixels exactly.
start_display() {
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "window test: Xvfb is not installed (scripts/install-deps installs it); skipped"
    exit "$skip_status"
  fi
  for tool in xdotool import compare; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing: run scripts/install-deps"
  done
  Xvfb -displayfd 3 -screen 0 "${screen_size:-640x480}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  display_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$display_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb gave no display number"
  export DISPLAY=":$(head -n 1 "$work/display")"
  # As a user's desktop session has it: the program picks its driver itself.
  unset WAYLAND_DISPLAY SDL_VIDEODRIVER SDL_RENDER_DRIVER
}

# Starts the program in a window, in an empty current directory so that it
# reads the shipped settings and fonts; waits for its window.
start_program() {
  mkdir -p "$work/run"
  # In a sanitizer build: the window system's libraries (D-Bus, the GL
  # rasteriser) leak a little, and SDL unloads them before the leak check,
  # so their leaks cannot be suppressed by name. Memory errors still stop
  # the program; its own leaks are checked in every headless run.
  (cd "$work/run" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    exec "$program" "$@") >"$work/program.out" 2>"$work/program.err" &
  program_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^vergo$' 2>/dev/null | head -n 1)
  [ -n "$window" ] || fail "no window appeared; the program said: $(cat "$work/program.err")"
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
}

# Real key presses through the X server (XTEST), as a keyboard gives them.
press() {
  xdotool key --delay 80 "$@"
}

# ImageMagick's own convert, whatever else is first on the PATH.
convert_tool=convert
[ -x /usr/bin/convert ] && convert_tool=/usr/bin/convert

# The window's picture scaled back to the 640 x 350 screen.
window_shot() {
  import -window "$window" "$work/window-full.png" 2>/dev/null || return 1
  "$convert_tool" "$work/window-full.png" -sample '640x350!' -type TrueColor "$1" 2>/dev/null
}

# Number of pixels in which two pictures differ.
differing_pixels() {
  compare -metric AE "$1" "$2" null: 2>&1 | sed 's/[^0-9].*//'
}

# Waits up to 10 s for the window to show what the headless screenshot shows.
expect_window_like() {
  local headless=$1 name=$2 diff=""
  [ -f "$headless" ] || fail "the headless run wrote no $headless"
  for _ in $(seq 50); do
    if window_shot "$work/$name-window.png"; then
      diff=$(differing_pixels "$work/$name-window.png" "$headless")
      [ "$diff" = 0 ] && return 0
    fi
    sleep 0.2
  done
  fail "$name: the window differs from the headless screen in ${diff:-all} pixels" \
    "(see $work/$name-window.png and $headless)"
}

# User plus system CPU time of the program so far, in clock ticks.
cpu_ticks() {
  awk '{ print $14 + $15 }' "/proc/$program_pid/stat"
}

# Waits up to 10 s for the program to end; sets status to its exit status.
wait_for_end() {
  for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program_pid" 2>/dev/null && fail "the program did not end"
  status=0
  wait "$program_pid" || status=$?
  program_pid=""
}
