#!/usr/bin/env bash
# Starts the game in a window; where there is no display, says so and runs a short headless
# demo of the herd prototype, then tells in one paragraph what happened and where to look.
set -euo pipefail
build=${1:-build}
game="$build/apps/bonetide/bonetide"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$game"
fi
frames=2000
out=$(mktemp -d)
echo "No display found: playing $((frames / 50)) seconds of the play scene headless instead."
status=0
"$game" --headless --scene piratebay --frames "$frames" --seed 7 --dump "$frames:$out/state.json" \
  --screenshot "$frames:$out/frame.png" --data-dir "$out/data" 2>"$out/log.txt" || status=$?
if [ "$status" -ne 0 ] || [ ! -f "$out/state.json" ]; then
  echo "The demo stopped (exit code $status); its log is $out/log.txt:"
  cat "$out/log.txt"
  exit 1
fi
# The herd-size label's text, e.g. "Herd 7", read from the dump.
herd=$(grep -o '"text": *"Herd [0-9]*"' "$out/state.json" | grep -o '[0-9]*' | tail -n 1 || true)
summary="The herd walked the beach for $((frames / 50)) seconds of game time and reached ${herd:-an unknown number of} zombies."
summary+=" The state of every object after the last frame is in $out/state.json"
if [ -f "$out/frame.png" ]; then summary+=", and the last frame is the picture $out/frame.png"; fi
summary+="."
if [ -s "$out/log.txt" ]; then summary+=" The game logged $(wc -l <"$out/log.txt") lines, in $out/log.txt."; fi
echo "$summary"
