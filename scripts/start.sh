#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian machine, builds Vadivu in Release and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVADIVU_TESTS=OFF \
      -DVADIVU_BENCHMARKS=OFF >/dev/null
cmake --build build/release
if [ -x build/release/src/desktop/vadivu ]; then
  exec build/release/src/desktop/vadivu "$@"
fi
# Without the desktop program, show the solver at work on the bundled example.
exec build/release/src/cli/vadivu-cli solve --log "$(cat resources/example-puzzle.txt)"
