# Sourced by the window benches: starts Xvfb on $display and the game ($bin, --window $size,
# data in $work/data, its log in $work/log), finds its window, and gives click (a layout
# point, 800 x 480, to a window click), rss and peak (MiB). Cleans up at exit.
Xvfb ":$display" -screen 0 2000x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=":$display"
sleep 1
"$bin" --window "$size" --data-dir "$work/data" 2>"$work/log" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

wid=""
for _ in $(seq 100); do
  wid=$(xdotool search --pid "$pid" 2>/dev/null | head -1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "no window" >&2; cat "$work/log" >&2; exit 1; }
click() { xdotool mousemove --window "$wid" "$(( $1 * w / 800 ))" "$(( $2 * h / 480 ))" click 1; }
rss() { awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status"; }
peak() { awk '/^VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status"; }
