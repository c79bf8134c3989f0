#!/bin/bash
# The page in a real browser: builds the site with Debian's emscripten (its
# glyph table and fonts from this native build), installs puppeteer-core
# from the lock file, and runs browser_test.mjs against Debian's chromium.
# Skipped (77) where emscripten, chromium or node is missing.
# Usage: browser_test.sh NATIVE_BUILD_DIR SOURCE_DIR
set -eu
build=$(cd "${1:?usage: browser_test.sh NATIVE_BUILD_DIR SOURCE_DIR}" && pwd)
source=$(cd "${2:?usage: browser_test.sh NATIVE_BUILD_DIR SOURCE_DIR}" && pwd)

for tool in emcmake chromium node npm; do
  command -v "$tool" >/dev/null 2>&1 || { echo "browser test skipped: no $tool (scripts/install-deps --web)"; exit 77; }
done

work="$build/tests/web"
site_build="$work/site-build"
mkdir -p "$work"

echo "== building the site in $site_build"
emcmake cmake -S "$source" -B "$site_build" -DCMAKE_BUILD_TYPE=Release \
  -DVERGO_NATIVE_BUILD="$build" >"$work/site-configure.log" 2>&1 ||
  { cat "$work/site-configure.log"; exit 1; }
cmake --build "$site_build" -j "$(nproc)" >"$work/site-build.log" 2>&1 ||
  { tail -40 "$work/site-build.log"; exit 1; }

# puppeteer-core only: it drives the browser it is given and fetches none.
if ! cmp -s "$source/tests/web/package-lock.json" "$work/package-lock.json" ||
   [ ! -d "$work/node_modules/puppeteer-core" ]; then
  echo "== installing puppeteer-core in $work"
  cp "$source/tests/web/package.json" "$source/tests/web/package-lock.json" "$work/"
  (cd "$work" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi

echo "== driving chromium"
NODE_PATH="$work/node_modules" exec node "$source/tests/web/browser_test.mjs" \
  "$site_build/site" "$build/bin/vergo" "$work"
