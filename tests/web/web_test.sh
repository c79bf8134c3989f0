#!/bin/bash
# The browser build's tests, in three stages sharing one site build under the
# native build tree (tests/web/):
#   site      builds the site with Debian's emscripten (glyph table and fonts
#             from this native build) and installs puppeteer-core from the
#             lock file (it drives the browser it is given and fetches none);
#   analysis  the analysis compiled to WebAssembly against the native one;
#   browser   the page in Debian's chromium (browser_test.mjs).
# Each stage is skipped (77) where emscripten, chromium or node is missing.
# Usage: web_test.sh STAGE NATIVE_BUILD_DIR SOURCE_DIR
set -eu
stage=${1:?usage: web_test.sh site|analysis|browser NATIVE_BUILD_DIR SOURCE_DIR}
build=$(cd "${2:?no native build directory}" && pwd)
source=$(cd "${3:?no source directory}" && pwd)

for tool in emcmake chromium node npm python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "web test skipped: no $tool (scripts/install-deps --web)"; exit 77; }
done

work="$build/tests/web"
site_build="$work/site-build"
mkdir -p "$work"

case "$stage" in
  site)
    emcmake cmake -S "$source" -B "$site_build" -DCMAKE_BUILD_TYPE=Release \
      -DVERGO_NATIVE_BUILD="$build" >"$work/site-configure.log" 2>&1 ||
      { cat "$work/site-configure.log"; exit 1; }
    cmake --build "$site_build" -j "$(nproc)" >"$work/site-build.log" 2>&1 ||
      { tail -40 "$work/site-build.log"; exit 1; }
    if ! cmp -s "$source/tests/web/package.json" "$work/package.json" ||
       ! cmp -s "$source/tests/web/package-lock.json" "$work/package-lock.json" ||
       [ ! -d "$work/node_modules/puppeteer-core" ]; then
      cp "$source/tests/web/package.json" "$source/tests/web/package-lock.json" "$work/"
      (cd "$work" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
    fi
    echo "site built in $site_build/site" ;;
  analysis)
    exec node "$source/tests/web/analysis_alike.mjs" "$site_build/node/vergo.js" "$build/bin/vergo" ;;
  browser)
    exec node "$source/tests/web/browser_test.mjs" "$site_build/site" "$build/bin/vergo" "$work" ;;
  *)
    echo "web_test.sh: no stage $stage" >&2; exit 2 ;;
esac
