#!/bin/sh
# Builds the fuzz targets of the content readers and the tile-grid reader with clang in
# build-fuzz and runs each for SECONDS (libFuzzer's -max_total_time), starting from the shipped
# files. Exits non-zero when any target finds a crash, a leak or a sanitizer report; the input
# that did it is kept in build-fuzz/fuzz/artifacts/.
set -eu
if [ $# -ne 1 ]; then
  echo "usage: $0 SECONDS" >&2
  exit 2
fi
seconds=$1
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz

mkdir -p "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBT_FUZZ=ON >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log" >&2; exit 1; }
ninja -C "$build" fuzzers

status=0
for kind in levels hazardsets difficulty tilegrid; do
  work=$build/fuzz/corpus/$kind  # what the run finds; the seeds stay as built
  mkdir -p "$work" "$build/fuzz/artifacts"
  echo "== fuzz_$kind for ${seconds}s"
  if ! "$build/fuzz/fuzz_$kind" -max_total_time="$seconds" -timeout=10 -max_len=8192 -print_final_stats=1 \
      -artifact_prefix="$build/fuzz/artifacts/$kind-" "$work" "$build/fuzz/seeds/$kind" \
      >"$build/fuzz/$kind.log" 2>&1; then
    echo "fuzz_$kind FAILED; see $build/fuzz/$kind.log" >&2
    tail -n 40 "$build/fuzz/$kind.log" >&2
    status=1
  else
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/fuzz/$kind.log" || true
  fi
done
exit $status
