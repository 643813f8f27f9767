#!/usr/bin/env bash
# Long bot play, headless: for each seed, level after level in one data folder (the bot plays
# each level until it is won or lost, --run-summary), until the seed has played the given game
# time. A level that has not ended after the cap is "stuck" when its herd size had not changed
# for the last five minutes (nothing happens any more), "unended" when the herd still rose and
# fell (the bot neither wins nor loses). Prints one line per seed and a total; exit status 1
# when any level got stuck.
#
#   scripts/soak.sh [--game PATH] [--hours H] [--cap-minutes M] [--jobs N] [--out DIR] SEED...
set -uo pipefail
game=build/apps/bonetide/bonetide
hours=2
cap=30
jobs=4
out=$(mktemp -d -t bonetide-soak.XXXXXX)
seeds=()
while [ $# -gt 0 ]; do
  case $1 in
    --game) game=$2; shift 2 ;;
    --hours) hours=$2; shift 2 ;;
    --cap-minutes) cap=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) seeds+=("$1"); shift ;;
  esac
done
[ ${#seeds[@]} -gt 0 ] || { echo "usage: $0 [--game PATH] [--hours H] [--cap-minutes M] [--jobs N] [--out DIR] SEED..." >&2; exit 2; }
mkdir -p "$out"
total_frames=$((hours * 3600 * 50))
cap_frames=$((cap * 60 * 50))

# One seed: levels until the game time is played; one line "seed levels won lost stuck frames".
soak_seed() {
  local seed=$1 folder="$out/seed-$1" played=0 n=0 won=0 lost=0 stuck=0 unended=0
  mkdir -p "$folder/data"
  while [ "$played" -lt "$total_frames" ]; do
    local summary="$folder/run-$n.json"
    "$game" --headless --bot --scene piratebay --seed $((seed * 1000 + n)) --frames "$cap_frames" \
      --data-dir "$folder/data" --run-summary "$summary" >"$folder/run-$n.log" 2>&1
    local result frames
    # An unfinished level is stuck when its herd size stayed the same for its last 300 seconds.
    result=$(python3 -c "
import json, sys
d = json.load(open(sys.argv[1]))
r, h = d.get('result', ''), d.get('herdEverySecond', [])
if r == 'unfinished': r = 'stuck' if len(h) >= 300 and len(set(h[-300:])) == 1 else 'unended'
print(r, d.get('frames', 0))" "$summary" 2>/dev/null || echo "none $cap_frames")
    frames=${result#* }
    result=${result%% *}
    case $result in
      won) won=$((won + 1)) ;;
      lost) lost=$((lost + 1)) ;;
      unended) unended=$((unended + 1)); echo "seed $seed: level run $n still played after $frames frames" >&2 ;;
      *) stuck=$((stuck + 1)); echo "seed $seed: level run $n stuck ($result after $frames frames)" >&2 ;;
    esac
    played=$((played + frames))
    n=$((n + 1))
  done
  echo "seed $seed levels $n won $won lost $lost stuck $stuck unended $unended frames $played"
}
export -f soak_seed
export game out total_frames cap_frames

start=$(date +%s)
printf '%s\n' "${seeds[@]}" | xargs -P "$jobs" -I{} bash -c 'soak_seed {}' | tee "$out/seeds.txt"
end=$(date +%s)
awk -v secs=$((end - start)) '{levels += $4; won += $6; lost += $8; stuck += $10; unended += $12; frames += $14}
  END {printf "total: %d seeds, %d levels (%d won, %d lost, %d stuck, %d still played at the cap), %.1f hours of game time, %d s of wall time\n",
       NR, levels, won, lost, stuck, unended, frames / 50 / 3600, secs; exit stuck > 0}' "$out/seeds.txt"
