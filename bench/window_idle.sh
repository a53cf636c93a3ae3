#!/usr/bin/env bash
# Starts the real game in a window under xvfb-run, reaches the welcome screen with
# xdotool clicks, then reports the process's CPU share and resident memory over an
# idle spell. Usage: bench/window_idle.sh [WxH] [SECONDS] [extra game options...]
# SCREEN=instructions measures the instructions screen (still) instead of the welcome.
# Needs a Release test build (build/release-test, or LF_BIN), xvfb-run, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --inside ]; then
  shift
  inside=1
fi
size=${1:-1280x800}
seconds=${2:-15}
shift $(( $# > 2 ? 2 : $# )) || true
bin=${LF_BIN:-build/release-test/bin/letter-friends}
[ -x "$bin" ] || { echo "no $bin: run ./test --release first" >&2; exit 1; }

inner() {
  local w=${size%x*} h=${size#*x}
  "$bin" --window "$size" --data-dir "$work/data" "$@" 2>"$work/log" &
  local pid=$!
  # Layout point (800 x 480) to a window click.
  click() {
    local wid
    wid=$(xdotool search --pid "$pid" 2>/dev/null | head -1)
    xdotool mousemove --window "$wid" "$(( $1 * w / 800 ))" "$(( $2 * h / 480 ))" click 1
  }
  stat_cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
  rss() { awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status"; }
  sleep 7.5; click 400 250     # the preloader's start button
  sleep 1.5; click 765 26      # skip the intro
  sleep 4;   click 765 26      # skip the root's intro overlay
  sleep 4                      # the welcome's entrance
  # SCREEN=instructions: on to the parents' instructions, a screen that holds still.
  local screen=${SCREEN:-welcome}
  if [ "$screen" = instructions ]; then click 766 318; sleep 3; fi
  local rssWelcome; rssWelcome=$(rss)
  # SHOT=FILE keeps a screenshot of what was measured.
  if [ -n "${SHOT:-}" ]; then import -window "$(xdotool search --pid "$pid" | head -1)" "$SHOT"; fi
  local t0 c0 t1 c1
  t0=$(date +%s.%N); c0=$(stat_cpu)
  sleep "$seconds"
  t1=$(date +%s.%N); c1=$(stat_cpu)
  local hz; hz=$(getconf CLK_TCK)
  awk -v c="$((c1 - c0))" -v hz="$hz" -v t0="$t0" -v t1="$t1" -v r0="$rssWelcome" -v r1="$(rss)" -v s="$size" -v screen="$screen" \
    'BEGIN { printf "window %s idle on the %s: cpu %.1f %% of a core over %.1f s, rss %s MiB before, %s MiB after\n", s, screen, 100 * c / hz / (t1 - t0), t1 - t0, r0, r1 }'
  kill "$pid"; wait "$pid" 2>/dev/null || true
  grep -E "window|renderer|first" "$work/log" || true
}
if [ -n "${inside:-}" ]; then
  work=$(mktemp -d /tmp/window-idle.XXXXXX)
  trap 'rm -rf "$work"' EXIT
  inner "$@"
else
  LF_BIN=$bin xvfb-run -a -s "-screen 0 2000x1200x24" "$(pwd)/bench/window_idle.sh" --inside "$size" "$seconds" "$@"
fi
