#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian machine, builds Vadivu with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
# The starter book (minutes of puzzle making) and the icon's PNG sizes are left out; the tests
# check them only when built. The benchmark program is built (not run), so that a change the
# benchmarks did not follow is caught here. Optimised a little (-O1, as the sanitizers advise)
# with line tables only: the sanitizers' reports still name file and line, and the build takes
# about 40 % less time than with -O2 and full debug information.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVADIVU_SANITIZE=ON \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
      -DVADIVU_BENCHMARKS=ON -DVADIVU_STARTER_BOOK=OFF -DVADIVU_ICON_PNGS=OFF >/dev/null
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
