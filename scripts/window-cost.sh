#!/usr/bin/env bash
# Measures what the game costs in a window: starts it on its own virtual X display (Xvfb),
# lets it settle for a few seconds, then reports the share of one core it used over the next
# seconds and the process's peak memory.
#
#   scripts/window-cost.sh [--game PATH] [--settle S] [--seconds S] [GAME ARGS...]
#
# Without game arguments it plays the play scene as a player would: Space through the hints,
# then the herd steered up and down. Other runs: `scripts/window-cost.sh --scene prototype --seed 7`.
set -euo pipefail
game=build/apps/bonetide/bonetide
settle=5
seconds=20
while [ $# -gt 0 ]; do
  case "$1" in
    --game) game=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    *) break ;;
  esac
done
command -v Xvfb >/dev/null || { echo "window-cost: Xvfb is not installed (make setup installs it)" >&2; exit 1; }
[ -x "$game" ] || { echo "window-cost: no game at $game (make build makes it)" >&2; exit 1; }

work=$(mktemp -d)
xvfb=""
pid=""
cleanup() {
  local p
  for p in $pid $xvfb; do
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

if [ $# -eq 0 ]; then
  frames=$(( (settle + seconds + 5) * 50 ))
  {
    for f in 40 80 120 160 200 240 280; do echo "$f key_press Space"; done
    key=Up
    for ((f = 320; f < frames; f += 60)); do
      echo "$f key_down $key"
      echo "$((f + 45)) key_up $key"
      [ "$key" = Up ] && key=Down || key=Up
    done
  } >"$work/player.txt"
  set -- --scene piratebay --script "$work/player.txt"
fi

# The first free display number from 90 on.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

DISPLAY=":$display" "$game" --window --window-size 960x540 --data-dir "$work/data" "$@" >"$work/log.txt" 2>&1 &
pid=$!
sleep "$settle"
kill -0 "$pid" 2>/dev/null || { echo "window-cost: the game stopped early; its log:" >&2; cat "$work/log.txt" >&2; exit 1; }
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v k="$peak" -v a="$*" \
  'BEGIN { printf "%.2f %% of a core over %d s, peak memory %.1f MiB (%s)\n", t / hz / s * 100, s, k / 1024, a }'
