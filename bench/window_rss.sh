#!/usr/bin/env bash
# Plays the real game in a window under Xvfb with xdotool clicks and reports its resident
# memory and CPU share: at the welcome (and its CPU share at rest), after each of ten
# letters (the letter's first step for a few seconds, then back to the selection), the
# peak, and the CPU share on the selection screen at rest.
# Usage: bench/window_rss.sh [WxH] [SECONDS] [DISPLAY_NUMBER]
# SHOT=FILE keeps a screenshot of the selection screen measured last (check it is one).
# Needs a Release test build (build/release-test, or LF_BIN), Xvfb, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
size=${1:-1280x800}
seconds=${2:-10}
display=${3:-98}
bin=${LF_BIN:-build/release-test/bin/letter-friends}
[ -x "$bin" ] || { echo "no $bin: run ./test --release first" >&2; exit 1; }
w=${size%x*} h=${size#*x}
work=$(mktemp -d /tmp/window-rss.XXXXXX)

. bench/window_common.sh
open_window

to_welcome
welcome=$(rss)
welcomeCpu=$(cpu "$seconds")
click 420 300; sleep 3       # Play
click 400 210; sleep 2       # the age question: two to three
letters=()
slots=("240 150" "563 150" "240 330" "563 330")
for i in $(seq 0 9); do
  for _ in $(seq $(( i / 4 ))); do click 766 258; sleep 2; done  # the letter's page
  # shellcheck disable=SC2086
  click ${slots[$(( i % 4 ))]}; sleep 5
  xdotool key --window "$wid" Escape; sleep 4
  letters+=("$(rss)")
done
selectionCpu=$(cpu "$seconds")
if [ -n "${SHOT:-}" ]; then import -window "$wid" "$SHOT"; fi
echo "window $size: rss welcome $welcome MiB; after letters 1-10: ${letters[*]} MiB; peak $(peak) MiB;" \
  "cpu welcome $welcomeCpu %, selection $selectionCpu % of a core"
grep -E "renderer|first picture" "$work/log" || true
