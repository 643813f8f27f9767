#!/usr/bin/env bash
# Starts the game in a window; where there is no display, says so and lets the bot play a
# short headless game of the play scene instead, then tells in one paragraph what happened
# and where to look.
set -euo pipefail
build=${1:-build}
game="$build/apps/bonetide/bonetide"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$game"
fi
frames=3000
out=$(mktemp -d)
echo "No display found: the bot plays $((frames / 50)) seconds of the play scene headless instead."
status=0
"$game" --headless --bot --scene piratebay --frames "$frames" --seed 7 --dump "$frames:$out/state.json" \
  --screenshot "$frames:$out/frame.png" --data-dir "$out/data" 2>"$out/log.txt" || status=$?
if [ "$status" -ne 0 ] || [ ! -f "$out/state.json" ]; then
  echo "The demo stopped (exit code $status); its log is $out/log.txt:"
  cat "$out/log.txt"
  exit 1
fi
# The play scene's game controller (the component of type "Game", its fields written before
# its type) keeps the herd's size and its state (playing, level complete, game over).
controller=$(awk '/"fields": \{/ { fields = "" } { fields = fields $0 "\n" } /"type": "Game"$/ { printf "%s", fields; exit }' \
  "$out/state.json")
field() { grep -o "\"$1\": *[^,}]*" <<<"$controller" | head -n 1 | sed 's/^[^:]*: *//; s/"//g'; }
herd=$(field _lastHerdSize)
state=$(field _state)
case "$state" in
  IDLE | PAUSED) outcome="still playing" ;;
  STORMING_BEACH | SHOWING_OUTTRO) outcome="storming the beach" ;;
  SHOWING_LEVEL_COMPLETE | PRE_LOADING_NEXT_LEVEL | LOADING_NEXT_LEVEL) outcome="the level won" ;;
  SHOWING_GAME_OVER | LOADING_AD | SHOWING_AD) outcome="the game lost" ;;
  *) outcome="the game in its state ${state:-unknown}" ;;
esac
summary="The bot led the herd along the beach for $((frames / 50)) seconds of game time: at the end"
summary+=" it was ${herd:-an unknown number of} zombies strong, $outcome."
summary+=" The state of every object after the last frame is in $out/state.json"
if [ -f "$out/frame.png" ]; then summary+=", and the last frame is the picture $out/frame.png"; fi
summary+="."
if [ -s "$out/log.txt" ]; then summary+=" The game logged $(wc -l <"$out/log.txt") lines, in $out/log.txt."; fi
echo "$summary"
