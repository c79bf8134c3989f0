#!/bin/bash
# The Debian package as a user gets it: CPack packs this build tree, dpkg -x
# unpacks it into a scratch root, and the unpacked program must run from
# there (finding its settings and fonts beside its own bin/), while the
# installed desktop entry, AppStream file, manual page, icons, completion and
# changelog pass their own tools' checks. lintian must find no error and no warning.
#
#   package_test.sh BUILD_DIR VERSION CPACK
set -u

build=$1 version=$2 cpack=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs a command that must succeed and print nothing on its error output.
quiet() {
  local what=$1
  shift
  if ! "$@" >"$scratch/out" 2>"$scratch/err" || [ -s "$scratch/err" ]; then
    fail "$what: $(cat "$scratch/out" "$scratch/err")"
  fi
}

# --- Build and unpack ---------------------------------------------------------
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/pkg" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  echo "FAIL: cpack could not build the package" >&2
  exit 1
fi
deb=$scratch/pkg/vergo_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
  echo "FAIL: no $(basename "$deb"); cpack made: $(ls "$scratch/pkg")" >&2
  exit 1
fi
root=$scratch/root
dpkg -x "$deb" "$root"
usr=$root/usr
vergo=$usr/bin/vergo

# --- The package's control data ------------------------------------------------
depends=$(dpkg-deb -f "$deb" Depends)
case $depends in
  *libsdl2*libstdc++6* | *libstdc++6*libsdl2*) ;;
  *) fail "Depends was not computed from the program's libraries: '$depends'" ;;
esac
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
# The system's C++ runtime, as Debian expects: its fixes reach the program.
readelf -d "$vergo" | grep -q 'NEEDED.*libstdc++\.so' ||
  fail "usr/bin/vergo does not load the system's libstdc++ (the runtime is linked in)"
if readelf -S "$vergo" | grep -q '\.debug_'; then fail "usr/bin/vergo is not stripped"; fi
lintian --fail-on error,warning "$deb" >"$scratch/lintian" 2>&1 ||
  fail "lintian: $(grep -v 'root privileges' "$scratch/lintian")"

# --- The unpacked program, from an empty folder ----------------------------------
mkdir "$scratch/empty"
cd "$scratch/empty" || exit 1
[ "$("$vergo" --version)" = "vergo $version" ] || fail "vergo --version does not print vergo $version"
# Without --grid, analyze reads N from the settings beside the program's bin/.
report=$("$vergo" analyze --labels 2>&1)
grep -qx "Labels of the diagrams view, on its grid of 240 intervals:" <<<"$report" ||
  fail "vergo analyze from the unpacked package: $report"
quiet "vergo --list-fonts finds the packaged fonts" "$vergo" --list-fonts
grep -q '^TMSRMN.FON' "$scratch/out" || fail "vergo --list-fonts lists no TMSRMN.FON"
# A whole session through the diagrams view, which needs the packaged fonts.
quiet "a headless session through the diagrams view" \
  "$vergo" --headless --keys "Enter Enter Right Enter End Enter"

# --- Desktop entry, AppStream, manual page ------------------------------------------
desktop-file-validate "$usr/share/applications/vergo.desktop" >"$scratch/out" 2>&1 ||
  fail "desktop-file-validate: $(cat "$scratch/out")"
grep -q '^Exec=vergo$' "$usr/share/applications/vergo.desktop" || fail "the desktop entry does not run vergo"
# The component keeps the plain id "vergo" of its desktop file: the project
# owns no domain name to build a reverse-domain id from.
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info \
  "$usr/share/metainfo/vergo.metainfo.xml" >"$scratch/out" 2>&1 ||
  fail "appstreamcli validate: $(cat "$scratch/out")"
zcat "$usr/share/man/man1/vergo.1.gz" >"$scratch/vergo.1"
quiet "groff -man -ww -z on the manual page" groff -man -ww -z "$scratch/vergo.1"
grep -q "^\.TH VERGO 1 .*\"vergo $version\"" "$scratch/vergo.1" || fail "the manual page does not carry version $version"

# --- Icons: each at its size ------------------------------------------------------
for size in 16 32 48 64 128 256; do
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/vergo.png
  # A PNG's width and height: big-endian, bytes 16-23 of the file.
  dims=$(od -An -tu1 -j16 -N8 "$icon" 2>/dev/null | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "icon ${size}x${size} is '$dims'"
done

# --- The README ---------------------------------------------------------------------
# Every picture the installed README shows is installed beside it.
doc=$usr/share/doc/vergo
for picture in $(grep -o '](docs/[^)]*)' "$doc/README.md" | sed 's/^](//; s/)$//'); do
  [ -f "$doc/$picture" ] || fail "the installed README shows $picture, which is not installed"
done

# --- Version and history agree -----------------------------------------------------
# Both histories are written from CHANGELOG.md; its newest release must be
# the version the package is built as.
changelog_version=$(dpkg-parsechangelog -l "$usr/share/doc/vergo/changelog.gz" -S Version 2>&1)
[ "$changelog_version" = "$version" ] ||
  fail "the packaged changelog's newest version is '$changelog_version', not $version"
grep -q "<release version=\"$version\"" "$usr/share/metainfo/vergo.metainfo.xml" ||
  fail "the AppStream releases do not list $version"

# --- Bash completion ----------------------------------------------------------------
# What the completion offers for a few command lines (COMP_WORDS as readline
# splits them: a quoted key script is one word, its quote included).
complete_line() {
  bash -c 'source /usr/share/bash-completion/bash_completion
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="${COMP_WORDS[*]}"; COMP_POINT=${#COMP_LINE}
    _vergo vergo; printf "%s|" "${COMPREPLY[@]}"' \
    sh "$usr/share/bash-completion/completions/vergo" "$@"
}
check_completion() {
  local expected=$1
  shift
  local got
  got=$(complete_line "$@")
  [ "$got" = "$expected" ] || fail "completion of '$*': '$got', expected '$expected'"
}
check_completion "analyze|" vergo an
check_completion "--type|" vergo analyze --json --ty
check_completion "1|2|" vergo analyze --type ""
check_completion "variants|" vergo va
check_completion "1|2|mixed|overhang|general|" vergo variants --count 30 --type ""
check_completion "ru|en|" vergo variants --lang ""
check_completion "--figure|" vergo analyze --fig
check_completion "--force|" vergo variants --fo
check_completion "1|2|mixed|overhang|general|" vergo analyze --variant 3 --type ""
check_completion "1|2|mixed|" vergo --variant 3 --type ""
check_completion "check|" vergo ch
check_completion "--answers|" vergo check --type 2 --an
check_completion "mark|" vergo ma
check_completion "--out|" vergo mark --seed 17 --ou
check_completion "Enter|Esc|End|" vergo --keys E
check_completion "'Enter PgUp|'Enter PgDn|" vergo --keys "'Enter Pg"
# A unique match in a quoted script comes twice, once with the next blank,
# so that readline leaves the quote open.
check_completion "'Enter Right|'Enter Right |" vergo --keys "'Enter Ri"
# Every key token the completion offers is one the program reads.
tokens=$(complete_line vergo --keys "" | tr '|' ' ')
tokens=${tokens/text:/text:a}
tokens=${tokens/code:/code:1}
tokens=${tokens/shot:/shot:$scratch/shot.png}
"$vergo" --headless --keys "$tokens" >/dev/null 2>"$scratch/err"
[ $? -ne 2 ] || fail "the program refuses a key token the completion offers: $(cat "$scratch/err")"

# --- The document module -------------------------------------------------------
# The installed program finds it beside the window module: a set's document.
mkdir "$scratch/variants"
quiet "vergo variants from the package" "$vergo" variants --count 1 --seed 1 --out "$scratch/variants"
[ -s "$scratch/variants/variants.pdf" ] || fail "the installed vergo variants wrote no variants.pdf"

if [ "$failures" -ne 0 ]; then
  echo "$failures packaging check(s) failed" >&2
  exit 1
fi
echo "package $(basename "$deb") checked"
