#!/bin/sh
# Records what a player hears: the game in a window on its own Xvfb display, its sound written by
# SDL's disk audio driver. The run, by keys and taps from the splash on: a visit of the options
# menu, the second level lost by steering into its quicksand, the game-over screen, back to the
# menu, the first level won by sweeping the herd up and down, its level-complete screen, and the
# start of the next level. Then measures the recording (scripts/sound-figures.py: peak, clipped
# samples, level of each second and of each kind of screen).
#
#   scripts/record-sound.sh OUT_DIR [--seed S] [--music-only] [--game PATH]
#
# --music-only sets the effects volume to 0, so the recording holds the music alone (its level
# under the effects, the ducking). BONETIDE_RESOURCES (resource roots separated by ':') lets an
# older build's content be heard with its binary.
set -eu

out=${1:?usage: record-sound.sh OUT_DIR [options]}
shift
here=$(cd "$(dirname "$0")/.." && pwd)
game="$here/build/apps/bonetide/bonetide"
frames=9600
seed=7
effects=""
while [ $# -gt 0 ]; do
  case "$1" in
    --seed) seed=$2; shift 2 ;;
    --music-only) effects=', "EFFECTS_VOLUME": 0.0'; shift ;;
    --game) game=$2; shift 2 ;;
    *) echo "record-sound.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

mkdir -p "$out/data" "$out/dumps"
rm -f "$out/mix.raw" "$out/dumps/"*.json "$out/data/"*
# The second level to start with, the language chosen, no interstitial ad after the loss.
printf '{"ints": {"BTD_CURRENT_LEVEL": 1, "BTD_HIGHEST_LEVEL": 1, "SW_LANG_SET": 1}, "floats": {"MUSIC_VOLUME": 1.0%s}, "strings": {"AD_POSTPONE_TIMESTAMP": "2199-01-01 00:00:00"}}\n' \
  "$effects" >"$out/data/settings.json"
# Frame numbers count from the splash, which hands over to the menu after about 50 frames; taps
# are in viewport coordinates (origin bottom-left), given here in the 16:9 interface camera's
# units (10 high, centred).
python3 - "$out/script.txt" <<'SCRIPT'
import sys
def tap(f, x, y):
    return "%d tap %.4f %.4f\n" % (f, 0.5 + x / (2 * 5 * 16 / 9), 0.5 + y / 10)
s = tap(100, 0, -0.5) + "200 key_press Escape\n" + tap(260, 0, 0.9) + tap(360, 6.7, -4.1)  # options, back, start, go
s += "965 key_down Down\n1075 key_up Down\n"  # into the quicksand: the level is lost
s += tap(1450, 0, -1.3) + tap(1550, 0, 0.9) + tap(1650, -1.7, 1.2) + tap(1750, 6.7, -4.1)  # menu, start, level 1, go
f = 2055
while f < 8555:  # sweeping up and down catches enough pirates to win
    s += "%d key_down Up\n%d key_up Up\n%d key_down Down\n%d key_up Down\n" % (f, f + 45, f + 45, f + 90)
    f += 90
for f in range(5755, 9000, 150):  # the level-complete screen's next button, whenever it shows
    s += tap(f, 0, 0.6)
open(sys.argv[1], "w").write(s)
SCRIPT

dumps=""
f=50
while [ "$f" -le "$frames" ]; do
  dumps="$dumps --dump $f:$out/dumps/$f.json"
  f=$((f + 50))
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
  "$game" --window --seed "$seed" --frames "$frames" --script "$out/script.txt" \
  --data-dir "$out/data" $dumps >"$out/game.log" 2>&1 || echo "record-sound.sh: the game ended with status $?" >&2

python3 "$here/scripts/sound-figures.py" "$out/mix.raw" "$out/dumps" | tee "$out/figures.txt"
