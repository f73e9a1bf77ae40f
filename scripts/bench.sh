#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVADIVU_TESTS=OFF \
      -DVADIVU_BENCHMARKS=ON >/dev/null
cmake --build build/bench --target vadivu_bench
exec build/bench/bench/vadivu_bench "$@"
