#!/bin/sh
# The README's pictures and the full analysis of both default problems, as
# committed, must be what the program makes now: a change to any screen or
# number shows here until the pictures (make screenshots) and the files
# below are made anew on purpose. With --write (make golden) the files below
# are written from the program instead, and the pictures are left alone.
# Usage: golden_outputs.sh BUILD_DIR SOURCE_DIR [--write]
set -eu
build=$1
source=$2
write=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for t in 1 2; do
  (cd "$work" && "$build/bin/vergo" analyze --type $t --json --points) > "$work/type$t.txt"
  expected="$source/tests/golden/analyze_type${t}_json_points.txt"
  if [ "$write" = --write ]; then
    cp "$work/type$t.txt" "$expected"
    echo "golden: wrote $expected"
  elif ! cmp -s "$work/type$t.txt" "$expected"; then
    echo "golden: vergo analyze --type $t --json --points differs from $expected:"
    diff "$expected" "$work/type$t.txt" | head -20
    status=1
  fi
done
[ "$write" = --write ] && exit 0

sh "$source/scripts/make-screenshots" "$build" "$work/docs" >/dev/null
for picture in diagram-view.png diagram-view-en.png refused-problem.png solution.png help.png \
  variant-task.png variant-answer.png; do
  if ! cmp -s "$work/docs/$picture" "$source/docs/$picture"; then
    echo "golden: the program no longer draws docs/$picture (see scripts/make-screenshots)"
    status=1
  fi
done
exit $status
