#!/usr/bin/env bash
# Starts the game in a window; where there is no display, says so and runs a short headless
# demo that prints what happened.
set -euo pipefail
build=${1:-build}
game="$build/apps/bonetide/bonetide"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$game"
fi
echo "No display found: running a headless demo of the play scene instead (40 seconds of game time)."
out=$(mktemp -d)
"$game" --headless --scene piratebay --frames 2000 --seed 7 --dump 2000:"$out/state.json" --screenshot 2000:"$out/frame.png" --data-dir "$out/data" 2>/dev/null || true
echo "State after 2000 frames: $out/state.json"
[ -f "$out/frame.png" ] && echo "Last frame: $out/frame.png"
