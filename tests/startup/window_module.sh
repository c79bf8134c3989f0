#!/bin/sh
# The window's libraries are the window module's alone: the program names
# none of them, runs without a window never load them, and a missing module
# is one clear line and status 1.
# Usage: window_module.sh BUILD_DIR
set -eu
build=$1
vergo="$build/bin/vergo"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "window module: $*"; status=1; }

needed=$(readelf -d "$vergo" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for library in $needed; do
  case $library in
    *SDL*|*X11*|*xcb*|*wayland*|*pulse*|*asound*|*GL*|*sndfile*)
      fail "vergo needs $library" ;;
  esac
done
readelf -d "$build/lib/vergo/modules/vergo-window.so" | grep -q 'NEEDED.*SDL2' ||
  fail "the window module does not link SDL"

# Which shared objects each run loads, as the dynamic loader reports them.
loaded() {
  (cd "$work" && LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/libs" "$vergo" "$@" >/dev/null 2>&1) || true
  cat "$work"/libs.* 2>/dev/null | grep -o 'calling init: [^ ]*' | sort -u
  rm -f "$work"/libs.*
}
check_run() {
  if loaded "$@" | grep -qi 'sdl\|x11\|wayland\|pulse\|asound'; then
    fail "'vergo $*' loads the window's libraries"
  fi
}
check_run analyze --json
check_run --list-fonts
check_run --help
check_run --headless --keys "Enter Enter Right Enter End Enter"

# A program whose module is missing: the window cannot open, and says so.
mkdir -p "$work/copy/bin"
cp "$vergo" "$work/copy/bin/"
cp -r "$build/share" "$work/copy/"
if (cd "$work" && DISPLAY=:0 "$work/copy/bin/vergo" --keys "Enter" >"$work/out" 2>"$work/err"); then
  fail "a program without its window module ended with status 0"
fi
grep -q '^vergo: cannot open a window: .*vergo-window.so.*; use --headless' "$work/err" ||
  fail "no clear line for the missing module: $(cat "$work/err")"
[ "$(wc -l < "$work/err")" -eq 1 ] || fail "more than one line: $(cat "$work/err")"
exit $status
