#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz and runs them side by side, one per core
# (JOBS, default: every core), each for SECONDS (libFuzzer's -max_total_time), starting from
# the shipped files. The whole run takes about ceil(targets / JOBS) x SECONDS. Exits non-zero
# when any target finds a crash, a leak or a sanitizer report; the input that did it is kept
# in build-fuzz/fuzz/artifacts/ and the end of the target's log is printed.
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 SECONDS [JOBS]" >&2
  exit 2
fi
seconds=$1
jobs=${2:-$(nproc)}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz

mkdir -p "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBT_FUZZ=ON >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log" >&2; exit 1; }
ninja -C "$build" -j "$jobs" fuzzers

# Each target: its seed folders and the longest input worth trying.
declare -A seeds=(
  [levels]="$build/fuzz/seeds/levels"
  [hazardsets]="$build/fuzz/seeds/hazardsets"
  [difficulty]="$build/fuzz/seeds/difficulty"
  [validator]="$build/fuzz/seeds/levels $build/fuzz/seeds/hazardsets $build/fuzz/seeds/difficulty"
  [template]="$root/Resources/Prefabs $root/Resources/Scenes"
  [settings]="$root/fuzz/seeds/settings"
  [input]="$root/fuzz/seeds/input"
  [tilegrid]="$build/fuzz/seeds/tilegrid"
)
declare -A max_len=([template]=65536)
targets=(levels hazardsets difficulty tilegrid validator template settings input)

run() {
  local kind=$1 work=$build/fuzz/corpus/$1  # what the run finds; the seeds stay as they are
  mkdir -p "$work" "$build/fuzz/artifacts"
  # shellcheck disable=SC2086  # the seed folders are a list
  "$build/fuzz/fuzz_$kind" -max_total_time="$seconds" -timeout=10 -max_len="${max_len[$kind]:-8192}" \
    -print_final_stats=1 -artifact_prefix="$build/fuzz/artifacts/$kind-" "$work" ${seeds[$kind]} \
    >"$build/fuzz/$kind.log" 2>&1
}

declare -A pids=()
status=0
finish() {  # waits for one target to end and reports it
  local done_pid
  wait -n -p done_pid "${!pids[@]}" && rc=0 || rc=$?
  local kind=${pids[$done_pid]}
  unset "pids[$done_pid]"
  if [ "$rc" -ne 0 ]; then
    echo "fuzz_$kind FAILED; see $build/fuzz/$kind.log" >&2
    tail -n 40 "$build/fuzz/$kind.log" >&2
    status=1
  else
    echo "== fuzz_$kind: $(grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/fuzz/$kind.log" | tr '\n' ' ')"
  fi
}
echo "== ${#targets[@]} fuzz targets, $jobs at a time, ${seconds}s each"
for kind in "${targets[@]}"; do
  while [ "${#pids[@]}" -ge "$jobs" ]; do finish; done
  run "$kind" &
  pids[$!]=$kind
done
while [ "${#pids[@]}" -gt 0 ]; do finish; done
exit $status
