#!/usr/bin/env bash
# Starts the game in a window again and again and watches every start until it reaches the main
# menu. Several starts run at once, each worker on its own virtual X display (Xvfb). A start that
# has not reached the menu within the limit has the stacks of all its threads taken with gdb and
# its share of a core measured over one second; both go into OUT/stuck-N/ with its log.
#
#   scripts/startup-soak.sh [--game PATH] [--starts N] [--jobs J] [--limit S] [--out DIR] [GAME ARGS...]
#
# The menu is seen in the scene dumps the game writes at a few early frames (--dump). At the end it
# prints the number of starts, how many reached the menu, were stuck or stopped early, and the
# median and slowest time to the menu.
set -euo pipefail
game=build/apps/bonetide/bonetide
starts=300
jobs=6
limit=5
out=build/startup-soak
while [ $# -gt 0 ]; do
  case "$1" in
    --game) game=$2; shift 2 ;;
    --starts) starts=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --limit) limit=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) break ;;
  esac
done
for tool in Xvfb gdb; do
  command -v "$tool" >/dev/null || { echo "startup-soak: $tool is not installed (make setup installs it)" >&2; exit 1; }
done
[ -x "$game" ] || { echo "startup-soak: no game at $game (make build makes it)" >&2; exit 1; }
game=$(realpath "$game")
rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")
hz=$(getconf CLK_TCK)

# One start on the given display; appends "N STATUS SECONDS" to the worker's result file.
one_start() {
  local n=$1 display=$2 results=$3
  shift 3
  local dir="$out/run-$n"
  mkdir -p "$dir"
  DISPLAY=":$display" "$game" --window --window-size 960x540 --data-dir "$dir/data" \
    --dump 50:"$dir/f50.json" --dump 100:"$dir/f100.json" --dump 150:"$dir/f150.json" \
    --dump 200:"$dir/f200.json" --frames 210 "$@" >"$dir/log.txt" 2>&1 &
  local pid=$! begin status="" seconds
  begin=$(date +%s.%N)
  while :; do
    seconds=$(echo "$(date +%s.%N) - $begin" | bc)
    if grep -qs '"scene": *"MainMenu"' "$dir"/f*.json; then status=menu; break; fi
    if ! kill -0 "$pid" 2>/dev/null; then status=stopped; break; fi
    if (($(echo "$seconds > $limit" | bc))); then status=stuck; break; fi
    sleep 0.05
  done
  if [ "$status" = stuck ]; then
    local stuck="$out/stuck-$n" before after
    mkdir -p "$stuck"
    before=$(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null || echo 0)
    sleep 1
    after=$(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null || echo 0)
    awk -v t="$((after - before))" -v hz="$hz" 'BEGIN { printf "%.0f %% of a core over 1 s\n", t / hz * 100 }' \
      >"$stuck/cpu.txt"
    echo "$(find "/proc/$pid/task" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l) threads" >>"$stuck/cpu.txt"
    gdb -p "$pid" -batch -ex "thread apply all bt" >"$stuck/stacks.txt" 2>&1 || true
    cp "$dir/log.txt" "$stuck/" 2>/dev/null || true
  fi
  if [ "$status" = stopped ]; then cp -r "$dir" "$out/stopped-$n"; fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$dir"
  echo "$n $status $seconds" >>"$results"
}

# One worker: its own display, every jobs-th start.
worker() {
  local w=$1 display xvfb n
  shift
  display=$((120 + w))
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + jobs)); done
  Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  for ((n = w; n < starts; n += jobs)); do one_start "$n" "$display" "$out/results-$w.txt" "$@"; done
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
}

workers=()
cleanup() {
  local p
  for p in "${workers[@]}"; do kill "$p" 2>/dev/null || true; done
}
trap cleanup EXIT
for ((w = 0; w < jobs; ++w)); do
  worker "$w" "$@" &
  workers+=($!)
done
for p in "${workers[@]}"; do wait "$p" || true; done
workers=()

cat "$out"/results-*.txt | sort -n >"$out/results.txt"
awk -v limit="$limit" '
  { count[$2]++ }
  END { printf "%d starts: %d reached the menu, %d stuck past %s s, %d stopped early\n",
          NR, count["menu"] + 0, count["stuck"] + 0, limit, count["stopped"] + 0 }' "$out/results.txt"
awk '$2 == "menu" { print $3 }' "$out/results.txt" | sort -g | awk '
  { t[NR] = $1 }
  END { if (NR) printf "time to the menu: median %.2f s, slowest %.2f s\n", t[int((NR + 1) / 2)], t[NR] }'
for stuck in "$out"/stuck-*; do [ -d "$stuck" ] && echo "stacks: $stuck"; done
true
