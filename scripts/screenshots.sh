#!/usr/bin/env bash
# Draws the game's screenshots (apps/bonetide/desktop/screenshots/) from a headless run of the
# play scene with the bot: the herd meeting the first pirates, and the herd grown.
set -euo pipefail
build=${1:-build}
game="$build/apps/bonetide/bonetide"
shots=apps/bonetide/desktop/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --headless --bot --scene piratebay --seed 7 --frames 2400 --window-size 960x540 \
  --screenshot "900:$shots/fight.png" --screenshot "2400:$shots/herd.png" --data-dir "$work/data"
ls -l "$shots"
