#!/usr/bin/env bash
# Starts the game in a window; where there is no display, says so and runs a short headless
# demo that prints what happened.
set -euo pipefail
build=${1:-build}
game="$build/apps/bonetide/bonetide"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$game"
fi
echo "No display found: running a headless demo of the herd prototype instead (30 seconds of game time)."
out=$(mktemp -d)
"$game" --headless --scene prototype --frames 1500 --seed 7 --dump 1500:"$out/state.json" --screenshot 1500:"$out/frame.png" --data-dir "$out/data" 2>/dev/null || true
echo "State after 1500 frames: $out/state.json"
[ -f "$out/frame.png" ] && echo "Last frame: $out/frame.png"
