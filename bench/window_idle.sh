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
  local pid=$! wid
  . bench/window_common.sh
  find_window
  to_welcome
  # SCREEN=instructions: on to the parents' instructions, a screen that holds still.
  local screen=${SCREEN:-welcome}
  if [ "$screen" = instructions ]; then click 766 318; sleep 3; fi
  local rssWelcome; rssWelcome=$(rss)
  # SHOT=FILE keeps a screenshot of what was measured.
  if [ -n "${SHOT:-}" ]; then import -window "$wid" "$SHOT"; fi
  local share; share=$(cpu "$seconds")
  printf 'window %s idle on the %s: cpu %s %% of a core over %.1f s, rss %s MiB before, %s MiB after\n' \
    "$size" "$screen" "$share" "$seconds" "$rssWelcome" "$(rss)"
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
