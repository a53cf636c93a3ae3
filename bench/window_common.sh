# Sourced by the window benches. For the game's process $pid and its window $wid, $w x $h
# pixels, gives click (a layout point, 800 x 480, to a window click), rss and peak (MiB),
# cpu (its share of a core over $1 seconds), find_window (sets $wid) and to_welcome (from
# the start to the welcome screen, its entrance over). open_window starts Xvfb on $display
# and the game ($bin, --window $size, data in $work/data, its log in $work/log), finds its
# window, and cleans up at exit (once the game has ended).
click() { xdotool mousemove --window "$wid" "$(( $1 * w / 800 ))" "$(( $2 * h / 480 ))" click 1; }
rss() { awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status"; }
peak() { awk '/^VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status"; }
cpu() {
  local c0 c1 t0 t1
  t0=$(date +%s.%N); c0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$1"
  t1=$(date +%s.%N); c1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  awk -v c="$((c1 - c0))" -v hz="$(getconf CLK_TCK)" -v t0="$t0" -v t1="$t1" 'BEGIN { printf "%.1f", 100 * c / hz / (t1 - t0) }'
}

find_window() {
  wid=""
  for _ in $(seq 100); do
    wid=$(xdotool search --pid "$pid" 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "no window" >&2; cat "$work/log" >&2; exit 1; }
}

to_welcome() {
  sleep 7.5; click 400 250     # the preloader's start button
  sleep 1.5; click 765 26      # skip the intro
  sleep 4;   click 765 26      # skip the root's intro overlay
  sleep 4                      # the welcome's entrance
}

open_window() {
  Xvfb ":$display" -screen 0 2000x1200x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=":$display"
  sleep 1
  "$bin" --window "$size" --data-dir "$work/data" 2>"$work/log" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
  find_window
}
