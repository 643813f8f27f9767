#!/bin/sh
# Records what a player hears: the game in a window on its own Xvfb display, its sound written by
# SDL's disk audio driver, played from the splash through a visit of the options menu into a
# level that the bot plays; it goes on to the next level the same way. Then measures the
# recording (scripts/sound-figures.py: peak, clipped samples, loudness per stretch).
#
#   scripts/record-sound.sh OUT_DIR [--frames N] [--level L] [--seed S] [--music-only]
#                                   [--game PATH]
#
# BONETIDE_RESOURCES (the resource roots, separated by ':') lets a copy of an older build's
# content be heard with its binary.
# --level is the level the run starts at (as stored, 0 is the first); --music-only sets the
# effects volume to 0, so the recording holds the music alone (its level under the effects).
set -eu

out=${1:?usage: record-sound.sh OUT_DIR [options]}
shift
here=$(cd "$(dirname "$0")/.." && pwd)
game="$here/build/apps/bonetide/bonetide"
frames=26000
level=2
seed=7
effects=""
while [ $# -gt 0 ]; do
  case "$1" in
    --frames) frames=$2; shift 2 ;;
    --level) level=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --music-only) effects=', "EFFECTS_VOLUME": 0.0'; shift ;;
    --game) game=$2; shift 2 ;;
    *) echo "record-sound.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

mkdir -p "$out/data" "$out/dumps"
rm -f "$out/mix.raw" "$out/dumps/"*.json
printf '{"ints": {"BTD_CURRENT_LEVEL": %s, "BTD_HIGHEST_LEVEL": %s, "SW_LANG_SET": 1}, "floats": {"MUSIC_VOLUME": 1.0%s}}\n' \
  "$level" "$level" "$effects" >"$out/data/settings.json"
# Frame numbers count from the splash, which hands over to the menu after about 50 frames:
# options, back, start, go. Taps are in viewport coordinates (origin bottom-left).
cat >"$out/script.txt" <<'EOF'
100 tap 0.5 0.45
200 key_press Escape
260 tap 0.5 0.59
360 tap 0.876875 0.09
EOF

dumps=""
f=100
while [ "$f" -le "$frames" ]; do
  dumps="$dumps --dump $f:$out/dumps/$f.json"
  f=$((f + 100))
done

n=$((100 + $$ % 400))
while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
display=:$n
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT INT TERM
sleep 1
# shellcheck disable=SC2086
DISPLAY=$display SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/mix.raw" \
  "$game" --window --seed "$seed" --bot --frames "$frames" --script "$out/script.txt" \
  --data-dir "$out/data" $dumps >"$out/game.log" 2>&1 || echo "record-sound.sh: the game ended with status $?" >&2

python3 "$here/scripts/sound-figures.py" "$out/mix.raw" "$out/dumps" | tee "$out/figures.txt"
