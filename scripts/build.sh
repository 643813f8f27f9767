#!/usr/bin/env bash
# Configures and builds quietly: the build's progress stays on one line (on a terminal), while
# every warning and error the compiler or linker prints is shown in full.
set -euo pipefail
build=${1:-build}
jobs=${2:-$(nproc)}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

filter() {
  local line progress=""
  while IFS= read -r line; do
    if [[ $line =~ ^\[[0-9]+/[0-9]+\]\  ]]; then
      progress=${line%% *}
      if [ -t 1 ]; then printf '\r\033[Kbuilding %s' "$progress"; fi
    elif [[ $line != "ninja: no work to do." ]]; then
      if [ -t 1 ]; then printf '\r\033[K'; fi
      printf '%s\n' "$line"
    fi
  done
  if [ -t 1 ] && [ -n "$progress" ]; then printf '\r\033[Kbuilt %s\n' "$progress"; fi
}

if ! cmake --build "$build" -j "$jobs" 2>&1 | filter; then
  echo "build: failed (the errors are above)" >&2
  exit 1
fi
