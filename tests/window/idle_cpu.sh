#!/bin/bash
# While the program waits for a key in a real window it must use no CPU to
# speak of: below 2 % of one core, measured over a few seconds on the title
# screen and again in the editor, where the text cursor blinks.
# Usage: idle_cpu.sh VERGO
set -u
program=$(realpath "${1:?usage: idle_cpu.sh VERGO}")
. "$(dirname "$0")/window_session.sh"
start_display

seconds=4
limit_percent=2
ticks_per_second=$(getconf CLK_TCK)

# CPU used over $seconds of waiting, as a percentage of one core.
idle_percent() {
  sleep 1  # let the last key's drawing finish
  local before after
  before=$(cpu_ticks)
  sleep "$seconds"
  after=$(cpu_ticks)
  echo $(( (after - before) * 100 * 100 / (seconds * ticks_per_second) ))  # hundredths of a %
}

check_idle() {
  local hundredths
  hundredths=$(idle_percent)
  printf 'window test: %s: %d.%02d %% of one core while waiting\n' "$1" \
    $((hundredths / 100)) $((hundredths % 100))
  [ "$hundredths" -lt $((limit_percent * 100)) ] ||
    fail "$1: the program used more than $limit_percent % of a core while waiting for a key"
}

start_program
check_idle "title screen"
press space Return Return  # beam type, then the editor with its blinking cursor
check_idle "editor"
press Escape End Return
wait_for_end
[ "$status" = 0 ] || fail "the program ended with $status, not 0"
