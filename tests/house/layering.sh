#!/bin/sh
# The house rules the build cannot see: includes run from higher folders to
# lower ones only (platform and analysis at the bottom, then widgets,
# drawing, control, main.cpp), the analysis includes nothing but the C++
# standard library, only the platform includes SDL or libpng, and only the
# platform and the build-time tools write to the console.
# Usage: layering.sh SOURCE_DIR
set -eu
cd "$1/src"
status=0
fail() { echo "house rules: $*"; status=1; }

level() {
  case $1 in
    platform|analysis) echo 0 ;;
    widgets) echo 1 ;;
    drawing) echo 2 ;;
    control) echo 3 ;;
    *) echo 4 ;;
  esac
}

for file in $(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||'); do
  folder=${file%%/*}
  [ "$folder" = "$file" ] && folder=main
  own=$(level "$folder")
  for included in $(sed -n 's/^#include "\([a-z_]*\)\/.*"/\1/p' "$file"); do
    [ "$included" = "$folder" ] && continue
    if [ "$(level "$included")" -ge "$own" ]; then
      fail "$file includes from $included/, which is not below $folder/"
    fi
    if [ "$folder" = analysis ]; then
      fail "$file (the analysis) includes from $included/"
    fi
  done
  if [ "$folder" != platform ] && grep -qE '#include <(SDL|png|zlib|cairo)' "$file"; then
    fail "$file includes a library header outside src/platform"
  fi
  if [ "$folder" != platform ] &&
    grep -qE '(^|[^n])printf\(|[^a-z_]puts\(|std::cout|std::cerr|\bstderr\b|\bstdout\b' "$file"; then
    fail "$file writes to the console outside src/platform"
  fi
done
exit $status
