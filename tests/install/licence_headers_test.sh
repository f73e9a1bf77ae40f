#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project names its licence in an SPDX line near its top.
set -euo pipefail
top=${1:?usage: licence_headers_test.sh SOURCE_DIR}
missing=$(find "$top/src" "$top/tests" "$top/bench" "$top/fuzz" "$top/scripts" \
               \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' \
                  -o -name 'CMakeLists.txt' -o -name '*.cmake' \) -type f \
          -exec sh -c 'head -n 2 "$1" | grep -q "SPDX-License-Identifier: GPL-3.0-or-later" || echo "$1"' _ {} \;)
if [ -n "$missing" ]; then
  echo "Files without the SPDX licence line:"
  echo "$missing"
  exit 1
fi
