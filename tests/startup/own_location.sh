#!/bin/sh
# The program takes its files only from its own place: without /proc (a
# mount namespace hides it) it says so and stops, whatever the current
# directory holds; a module file cut short is refused with one line before
# the dynamic loader maps it; a video driver that shows no window is no
# display. Usage: own_location.sh BUILD_DIR (status 77: no namespaces here)
set -eu
build=$1
vergo="$build/bin/vergo"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "own location: $*"; status=1; }

# Runs "$@" in $work/here/bin; its status in $work/status, its error output in $work/err.
run() {
  set +e
  (cd "$work/here/bin" && timeout 20 "$@" >"$work/out" 2>"$work/all-err" </dev/null)
  echo $? >"$work/status"
  # A sanitizer build's runtime has its own say about a hidden /proc, in
  # lines of its own: only the program's are counted there.
  if grep -q '^==[0-9]*==' "$work/all-err"; then
    grep '^vergo' "$work/all-err" >"$work/err" || true
  else
    cp "$work/all-err" "$work/err"
  fi
  set -e
}
expect() {  # STATUS PATTERN WHAT
  [ "$(cat "$work/status")" = "$1" ] || fail "$3: status $(cat "$work/status"), not $1: $(cat "$work/err")"
  grep -q "$2" "$work/err" || fail "$3: no line like '$2': $(cat "$work/err")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$3: more than one line: $(cat "$work/err")"
}

# A current directory laid out like an installation: with /proc readable
# the program never looks there.
mkdir -p "$work/here/bin" "$work/here/share/vergo"
cp "$build/share/vergo/vergo_8.set" "$work/here/share/vergo/"

if unshare -m sh -c 'mount -t tmpfs none /proc' 2>/dev/null; then
  mkdir "$work/set"
  for args in "--headless --keys Space" "analyze" "--list-fonts" "variants --seed 1 --count 1 --out $work/set"; do
    # shellcheck disable=SC2086
    run unshare -m sh -c 'mount -t tmpfs none /proc && exec "$@"' sh "$vergo" $args
    expect 1 "^vergo: cannot find the program's own folder: /proc/self/exe: " "hidden /proc, vergo $args"
  done
  [ -z "$(ls -A "$work/set")" ] || fail "hidden /proc: variants wrote into its folder"
else
  echo "own location: no mount namespace here; the hidden /proc is not tried"
  skipped=1
fi

# A copy of the program whose window and document modules are cut short.
copy="$work/copy"
mkdir -p "$copy/bin" "$copy/lib"
cp "$vergo" "$copy/bin/"
cp -r "$build/share" "$copy/"
cp -r "$build/lib/vergo" "$copy/lib/"
for module in "$copy"/lib/vergo/modules/*.so; do
  head -c 100000 "$module" >"$module.part" && mv "$module.part" "$module"
done
run env DISPLAY=:0 "$copy/bin/vergo" --keys Enter
expect 1 "^vergo: cannot open a window: .*vergo-window.so: truncated: .*; use --headless" "truncated window module"
mkdir "$work/cut-set"
run "$copy/bin/vergo" variants --seed 1 --count 1 --out "$work/cut-set"
grep -q "vergo-pdf.so: truncated: " "$work/err" || fail "truncated document module: $(cat "$work/err")"
[ "$(cat "$work/status")" -ne 0 ] || fail "truncated document module: status 0"

# Drivers that show nothing: refused at once instead of waiting on a window
# nobody sees (timeout's 124).
for driver in dummy offscreen; do
  run env SDL_VIDEODRIVER=$driver "$vergo" --keys Enter
  expect 1 "^vergo: cannot open a window: .*$driver shows no window" "SDL_VIDEODRIVER=$driver"
done
run env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= "$vergo" --keys Enter
expect 1 "^vergo: cannot open a window: " "an empty SDL_VIDEODRIVER without a display"

[ $status -ne 0 ] || [ -z "${skipped:-}" ] || exit 77
exit $status
