#!/usr/bin/env bash
# Runs a script headless (Release build) and reports the time per tick, best of RUNS: wall
# and CPU (user + system; steadier on a loaded machine). Start-up counts in both.
# Usage: bench/headless_ticks.sh [SCRIPT] [RUNS] [extra game options, e.g. --mute]
set -euo pipefail
cd "$(dirname "$0")/.."
script=${1:-bench/scripts/ten_letters.txt}
runs=${2:-5}
shift $(( $# > 2 ? 2 : $# )) || true
bin=${LF_BIN:-build/release-test/bin/letter-friends}
[ -x "$bin" ] || { echo "no $bin: run ./test --release first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
best=
bestCpu=
for ((i = 0; i < runs; i++)); do
  rm -rf "$work/data"
  start=$(date +%s%N)
  SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy /usr/bin/time -f "%U %S" -o "$work/cpu" "$bin" --headless --seed 7 \
    --data-dir "$work/data" --script "$script" --trace "$@" >"$work/trace" 2>/dev/null
  ns=$(( $(date +%s%N) - start ))
  cpu=$(awk '{ printf "%d", ($1 + $2) * 1e9 }' "$work/cpu")
  if [ -z "$best" ] || [ "$ns" -lt "$best" ]; then best=$ns; fi
  if [ -z "$bestCpu" ] || [ "$cpu" -lt "$bestCpu" ]; then bestCpu=$cpu; fi
done
ticks=$(tail -1 "$work/trace" | awk '{print $2}')
awk -v ns="$best" -v cpu="$bestCpu" -v t="$ticks" 'BEGIN {
  printf "%d ticks: wall best %.0f ms, %.1f us a tick; cpu best %.0f ms, %.1f us a tick\n", t, ns / 1e6, ns / 1e3 / t, cpu / 1e6, cpu / 1e3 / t }'
