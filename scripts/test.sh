#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian machine, builds Vadivu with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
# The starter book (minutes of puzzle making) and the icon's PNG sizes are left out; the tests
# check them only when built.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVADIVU_SANITIZE=ON \
      -DVADIVU_BENCHMARKS=OFF -DVADIVU_STARTER_BOOK=OFF -DVADIVU_ICON_PNGS=OFF >/dev/null
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
