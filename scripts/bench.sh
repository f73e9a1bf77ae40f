#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release and runs them, then times vadivu-cli over each puzzle
# corpus as a whole batch (one process, start-up included). Arguments go to the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVADIVU_TESTS=OFF \
      -DVADIVU_BENCHMARKS=ON >/dev/null
cmake --build build/bench --target vadivu_bench vadivu-cli
build/bench/bench/vadivu_bench "$@"

echo
echo "vadivu-cli over a batch (wall time of one process):"
TIMEFORMAT='%R s'
for corpus in tests/fixtures/*.txt; do
  count=$(grep -c . "$corpus")
  for mode in "solve" "solve --log" "grade --seed 1"; do
    printf '%-28s %-16s %4d puzzles: ' "$(basename "$corpus")" "$mode" "$count"
    # shellcheck disable=SC2086  # the mode is several words on purpose
    { time build/bench/src/cli/vadivu-cli $mode - <"$corpus" >/dev/null 2>&1 || true; } 2>&1
  done
done
