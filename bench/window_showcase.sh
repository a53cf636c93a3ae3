#!/usr/bin/env bash
# Plays the real game in a window under Xvfb with xdotool clicks, from stores where the
# letter A is finished (its gift, the piano, open): the welcome, B's first step, the showcase
# through the step's panel, and the piano mini-game from the showcase. Reports the resident
# memory at each, with the peak (VmHWM) so far.
# Usage: bench/window_showcase.sh [WxH] [DISPLAY_NUMBER]
# SHOT=FILE keeps a screenshot of the mini-game (check it is one).
# Needs a Release test build (build/release-test, or LF_BIN), Xvfb, xdotool, python3 and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
size=${1:-1280x800}
display=${2:-97}
bin=${LF_BIN:-build/release-test/bin/letter-friends}
[ -x "$bin" ] || { echo "no $bin: run ./test --release first" >&2; exit 1; }
w=${size%x*} h=${size#*x}
work=$(mktemp -d /tmp/window-showcase.XXXXXX)
python3 - "$work/data" <<'PY'
import json, os, sys
d = sys.argv[1]
os.makedirs(d)
root, stars, played = {"age": "fourTOfive", "firstTime": True}, {}, {}
for l in range(26):
    lower, upper, done = chr(97 + l), chr(65 + l), l == 0
    root["star" + upper] = 10 if done else 0
    root["level" + upper] = 1
    root["gift%d" % (l + 1)] = done
    root["achievement" + upper] = done
    root[lower + "NumberOfGift"] = 2 if done else 0
    for s in range(1, 11):
        stars["%s_%ds" % (lower, s)] = "true" if done else "false"
        played["%s_%dplayed" % (lower, s)] = "false"
for name, value in (("eachgamedata", root), ("starinfodata", stars), ("levelinfogamedata", played)):
    with open(os.path.join(d, name + ".json"), "w") as f:
        json.dump(value, f)
PY

. bench/window_common.sh
open_window
report=()
at() { report+=("$1 $(rss) (peak $(peak))"); }

to_welcome; at welcome
click 420 300; sleep 3       # Play (the age is known)
click 563 150; sleep 6       # B's first step
at step
click 50 51; sleep 2         # the step's panel
click 270 67; sleep 5        # its gifts button: the showcase
at showcase
click 172 252; sleep 8       # A's gift, the piano
at minigame
if [ -n "${SHOT:-}" ]; then import -window "$wid" "$SHOT"; fi
echo "window $size, MiB: ${report[*]}"
grep -E "renderer|first picture" "$work/log" || true
