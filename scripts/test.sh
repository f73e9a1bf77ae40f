#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Vadivu with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
# The starter book (minutes of puzzle making) is left out; the tests check it only when built.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVADIVU_SANITIZE=ON \
      -DVADIVU_BENCHMARKS=OFF -DVADIVU_STARTER_BOOK=OFF >/dev/null
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
